/*
 * Builds the small parts shared by the designer's dialogs, giving each widget a parent in the
 * caller's dialog so that Qt deletes it.
 */
#include "designer/ekran/EkranParcalari.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/ui/NamedButton.h"

namespace Dizayn {

QLabel* yardim(const QString& metin, QWidget* sahip) {
  auto* l = new QLabel(metin, sahip);
  l->setWordWrap(true);
  return l;
}

QPixmap sayfaResmi(bool dikey) {
  const QSize boyut = dikey ? QSize(30, 40) : QSize(40, 30);
  QPixmap p(boyut);
  p.fill(Qt::transparent);
  QPainter r(&p);
  r.setPen(QPen(Qt::black, 1));
  r.setBrush(Qt::white);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so one
  // pixel less keeps the frame inside the picture.
  r.drawRect(QRect(QPoint(0, 0), boyut - QSize(1, 1)));
  r.setPen(QPen(Qt::darkGray, 1));
  // The upright page gets six lines (y = 6 to 31), the turned one four (6 to 21).
  for (int y = 6; y < boyut.height() - 4; y += 5) r.drawLine(5, y, boyut.width() - 6, y);
  return p;
}

void tamamIptal(QDialog* d, QGridLayout* ana, int satir, int sutunlar, std::function<void()> tamam,
                std::function<void()> iptal) {
  auto* dugmeler = new QHBoxLayout;
  QPushButton* t = mvx::ui::namedButton(d, QStringLiteral("cmdTamam"), QStringLiteral("&Tamam"));
  QPushButton* i = mvx::ui::namedButton(d, QStringLiteral("cmdIptal"), QStringLiteral("&İptal"));
  t->setDefault(true);
  // Keeps "&Tamam" the default even while this button has the focus.
  i->setAutoDefault(false);
  dugmeler->addStretch(1);
  dugmeler->addWidget(t);
  dugmeler->addWidget(i);
  ana->addLayout(dugmeler, satir, 0, 1, sutunlar);
  QObject::connect(t, &QPushButton::clicked, d, std::move(tamam));
  if (iptal)
    QObject::connect(i, &QPushButton::clicked, d, std::move(iptal));
  else
    QObject::connect(i, &QPushButton::clicked, d, &QDialog::reject);
}

}  // namespace Dizayn
