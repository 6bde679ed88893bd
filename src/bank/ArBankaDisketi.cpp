#include "bank/ArBankaDisketi.h"

#include <QDir>
#include <QFile>

#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

ArBankaDisketi::ArBankaDisketi(const QString& dosya, const Para& toplam)
    : rpt::Report(QStringLiteral("ArBankaDisketi")), dosya_(dosya), toplam_(toplam) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Banka Disketi");
  page().paperSize = rpt::A4;
  page().margins.top = 1000;
  page().margins.bottom = 0;
  page().margins.left = 1000;
  page().margins.right = 1000;

  pageHeader().height = 700;
  rpt::Control& baslik = pageHeader().addLabel(QStringLiteral("Label1"), {0, 200, 5200, 300},
                                               QStringLiteral("Banka Disketindeki NET ELE GEÇEN TUTAR :"));
  baslik.font.bold = true;
  rpt::Control& tutar = pageHeader().addText(QStringLiteral("txtToplam"), {5200, 200, 2400, 300});
  tutar.font.bold = true;
  tutar.hAlign = rpt::HAlign::Right;
  pageHeader().addLine(QStringLiteral("Line1"), {0, 600}, {9900, 600});

  detail().height = 300;
  rpt::Control& metin = detail().addRichText(QStringLiteral("RichEdit1"), {0, 0, 9900, 300});
  metin.font.family = QStringLiteral("Courier New");
  metin.font.size = 8;

  pageFooter().height = 500;
  pageFooter().addLine(QStringLiteral("Line2"), {0, 100}, {9900, 100});
  pageFooter().addLabel(QStringLiteral("Label2"), {0, 150, 3000, 300}, QStringLiteral("Banka Disketi"));
  rpt::Control& sayfa = pageFooter().addText(QStringLiteral("txtSayfa"), {8400, 150, 1500, 300});
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  sayfa.hAlign = rpt::HAlign::Right;
  setDataMode(rpt::DataMode::None);
}

QString ArBankaDisketi::bulunamadiMesaji(const QString& dosya) {
  return QDir::toNativeSeparators(dosya) + QStringLiteral(" İsimli Dosya Diskette Bulunamadı...");
}

void ArBankaDisketi::reportStart() {
  SayfaAyarlariniUygula(*this);
  page().orientation = rpt::Orientation::Portrait;
  printer().orientation = rpt::Orientation::Portrait;
  printer().printQuality = -2;
  ctl(QStringLiteral("txtToplam")).text = toplam_.isZero() ? QString() : toplam_.toRegionalText(2, true);
  // The bank file as written, through the door of the folders the program writes in.
  QByteArray bayt;
  okundu_ = mvx::io::readSharedFile(dosya_, mvx::io::kGridFileLimit, &bayt) == mvx::io::SharedRead::Read;
  QString metin;
  if (okundu_) {
    metin = mvx::text::decodeCp1254(bayt);
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (metin.endsWith(u'\n')) metin.chop(1);
  }
  ctl(QStringLiteral("RichEdit1")).text = metin;
}

void ArBankaDisketi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArBankaDisketi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Banka_Disketi"));
}
