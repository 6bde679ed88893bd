#include "designer/ekran/EkranParcalari.h"

#include <QLabel>
#include <QPainter>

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
  r.drawRect(QRect(QPoint(0, 0), boyut - QSize(1, 1)));
  r.setPen(QPen(Qt::darkGray, 1));
  for (int y = 6; y < boyut.height() - 4; y += 5) r.drawLine(5, y, boyut.width() - 6, y);
  return p;
}

}  // namespace Dizayn
