#pragma once
// What the mailer windows share: the one warning that lists who gets no mail and which institutions were passed
// over.

#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/message/MessageService.h"

namespace PostaFormu {

// One warning for both lists, each under its own heading; nothing is shown when both are empty.
inline void notlariUyar(QWidget* sahip, const QString& gonderilmeyenBasligi, const QStringList& gonderilmeyenler,
                        const QString& atlananBasligi, const QStringList& atlananKurumlar) {
  QStringList notlar;
  if (!gonderilmeyenler.isEmpty()) notlar << gonderilmeyenBasligi + gonderilmeyenler.join(u'\n');
  if (!atlananKurumlar.isEmpty()) notlar << atlananBasligi + atlananKurumlar.join(u'\n');
  if (!notlar.isEmpty()) mvx::ui::warning(notlar.join(QStringLiteral("\n\n")), QString(), sahip);
}

}  // namespace PostaFormu
