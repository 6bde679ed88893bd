#pragma once
// What the mailer windows share: the one warning that lists who gets no mail and which institutions were passed
// over, the window that stays maximized, and the caption and bar above the progress frame.

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "platform/message/MessageService.h"
#include "platform/ui/ProgressPicture.h"

namespace PostaFormu {

// One warning for both lists, each under its own heading; nothing is shown when both are empty.
inline void notlariUyar(QWidget* sahip, const QString& gonderilmeyenBasligi, const QStringList& gonderilmeyenler,
                        const QString& atlananBasligi, const QStringList& atlananKurumlar) {
  QStringList notlar;
  if (!gonderilmeyenler.isEmpty()) notlar << gonderilmeyenBasligi + gonderilmeyenler.join(u'\n');
  if (!atlananKurumlar.isEmpty()) notlar << atlananBasligi + atlananKurumlar.join(u'\n');
  if (!notlar.isEmpty()) mvx::ui::warning(notlar.join(QStringLiteral("\n\n")), QString(), sahip);
}

// Called from the window's changeEvent: a visible window taken out of the maximized state goes back to it.
inline void buyukKalsin(QWidget* pencere, const QEvent* olay) {
  if (olay->type() == QEvent::WindowStateChange && pencere->isVisible() &&
      !(pencere->windowState() & Qt::WindowMaximized))
    QTimer::singleShot(0, pencere,
                       [pencere] { pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized); });
}

// Called from the window's showEvent.
inline void buyut(QWidget* pencere) { pencere->setWindowState(pencere->windowState() | Qt::WindowMaximized); }

// Puts a caption and a bar of their own (the bank or union in hand) above the bars of a progress frame.
inline void ustIlerlemeEkle(QWidget* cerceve, QLabel*& etiket, const QString& etiketAdi, const QString& yazi,
                            mvx::ui::ProgressPicture*& cubuk, const QString& cubukAdi) {
  etiket = new QLabel(yazi, cerceve);
  etiket->setObjectName(etiketAdi);
  cubuk = new mvx::ui::ProgressPicture(cerceve);
  cubuk->setObjectName(cubukAdi);
  if (auto* d = qobject_cast<QBoxLayout*>(cerceve->layout())) {
    d->insertWidget(0, etiket);
    d->insertWidget(1, cubuk);
  }
}

}  // namespace PostaFormu
