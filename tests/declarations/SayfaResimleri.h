#pragma once
// A printed document to look at by eye: with MVX_RESIM_KLASORU set to a folder, every page is
// written there as a picture (<ad>_<n>.png, a tenth of its size) and the document as <ad>.pdf.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/report/Export.h"
#include "platform/report/Painter.h"
#include "platform/report/Report.h"

namespace mvx::test {

inline void resimYaz(const rpt::Report& r, const QString& ad) {
  const QByteArray klasor = qgetenv("MVX_RESIM_KLASORU");
  if (klasor.isEmpty()) return;
  for (int p = 0; p < r.document().count(); ++p) {
    const rpt::Page& sayfa = r.document().page(p);
    const double olcek = 0.1;
    QImage resim(int(sayfa.size.width() * olcek), int(sayfa.size.height() * olcek), QImage::Format_RGB32);
    resim.fill(Qt::white);
    QPainter boya(&resim);
    rpt::paintPage(boya, sayfa, olcek);
    boya.end();
    resim.save(QString::fromLocal8Bit(klasor) + u'/' + ad + QStringLiteral("_%1.png").arg(p + 1));
  }
  rpt::exportPdf(r.document(), QString::fromLocal8Bit(klasor) + u'/' + ad + QStringLiteral(".pdf"));
}

}  // namespace mvx::test
