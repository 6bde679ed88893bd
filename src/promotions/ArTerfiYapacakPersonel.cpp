#include "promotions/ArTerfiYapacakPersonel.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace {

struct Sutun {
  const char* alan;
  const char* baslik;
  int sol, genislik, kaynak;
};
constexpr Sutun kSutunlar[] = {{"Field1", "Sr. No.", 30, 375, 1},
                               {"Field2", "Adı   Soyadı", 418, 2333, 2},
                               {"Field5", "Kıdem Terfi Tarihi", 2760, 1035, 3},
                               {"Field9", "Kad.Der. Terfi Tarihi", 3810, 1170, 4},
                               {"Field10", "Terfi Durumu", 4995, 2985, 5},
                               {"Field11", "Kıdem Yılı", 7995, 800, 6}};

}  // namespace

ArTerfiYapacakPersonel::ArTerfiYapacakPersonel(const mvx::grid::Sheet& vaSpread1, QObject* parent)
    : ListeRaporu(QStringLiteral("ArTerfiYapacakPersonel"), parent), kaynak_(vaSpread1) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Terfi Yapacak Personel Listesi");
  page().paperSize = rpt::A4;
  page().margins.top = 1440;
  page().margins.left = 1440;
  page().margins.right = 1440;
  tabloyuOku(&kaynak_);

  rpt::Section& ust = pageHeader();
  ust.height = 900;
  ust.addLabel(QStringLiteral("lblListName"), {0, 0, 3824, 330}, QStringLiteral("Terfi Yapacak Personel Listesi"),
               {.size = 11, .bold = true});
  ust.addLabel(QStringLiteral("lblSayfa"), {7498, 0, 700, 330}, QStringLiteral("Sayfa :"), {.size = 9});
  rpt::Control& sayfa = ust.addText(QStringLiteral("TxtPagecount"), {8207, 0, 600, 330}, {.size = 9});
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  for (const Sutun& s : kSutunlar)
    ust.addLabel(QStringLiteral("lbl") + QString::fromLatin1(s.alan), {s.sol, 450, s.genislik, 400},
                 QString::fromUtf8(s.baslik), {.size = 8, .bold = true, .vAlign = rpt::VAlign::Bottom, .wordWrap = true});
  ust.addLine(QStringLiteral("linUst"), {0, 880}, {8795, 880});

  rpt::Section& d = detail();
  d.height = 270;
  for (const Sutun& s : kSutunlar)
    d.addText(QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, 270}, {.size = 8});
  // Each printed person is an entry of the preview's contents.
  d.onAfterPrint = [this] { addTocEntry(ctl(QStringLiteral("Field2")).text); };
}

void ArTerfiYapacakPersonel::listeBasladi() { SayfaAyarlariniUygula(*this); }

bool ArTerfiYapacakPersonel::satirDoldur(int satir) {
  for (const Sutun& s : kSutunlar) ctl(QString::fromLatin1(s.alan)).text = kaynak_.text(satir, s.kaynak);
  return true;
}

void ArTerfiYapacakPersonel::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArTerfiYapacakPersonel::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Terfi_Yapacak_Personel_Listesi"));
}

void ArTerfiYapacakPersonel::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}
