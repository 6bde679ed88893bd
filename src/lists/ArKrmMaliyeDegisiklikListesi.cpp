#include "lists/ArKrmMaliyeDegisiklikListesi.h"

#include "common/Okuyucular.h"
#include "engine/ListeOnaylari.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace {

constexpr int kMdSatir = 288;
constexpr int kMdBaslikSatiri = 520;
constexpr int kMdAltlik = 1360;

// The columns of a line: field, heading label, heading, left and width (twips).
struct MaliyeAlani {
  const char* ad;
  const char* etiket;
  const char* baslik;
  int sol, genislik;
  int sutun;
};
// Laid out in portrait A4 less the 300 twips every printer prints and half a frame's weight round
// it (11906 - 2 x 310), so it prints as laid out, at 6 points at the least; the number columns
// hold an eleven-digit number.
constexpr int kMdGenislik = 11906 - 2 * 310;
const MaliyeAlani kMaliyeAlanlari[] = {
    {"fldKurumAdi", "Label10", "Kurum Adı", 0, 2640, ArKrmMaliyeDegisiklikListesi::kKurum},
    {"fldVergiNo", "LblBankaAdi", "Vergi Numarası", 2652, 900, ArKrmMaliyeDegisiklikListesi::kVergiNo},
    {"fldSaymanlıkNo", "Label20", "Saym. No", 3552, 900, ArKrmMaliyeDegisiklikListesi::kSaymanlikNo},
    {"fldPersonelAdi", "LblAdiSoyadi", "Personel Adı Soyadı", 4452, 2290, ArKrmMaliyeDegisiklikListesi::kAdSoyad},
    {"fldDegisiklik", "Label21", "Değişiklik", 6754, 1800, ArKrmMaliyeDegisiklikListesi::kDegisiklik},
    {"fldEskiBilgi", "LblMaasBordro", "Eski Bilgi", 8566, 1354, ArKrmMaliyeDegisiklikListesi::kEski},
    {"fldYeniBilgi", "LblEleGecen", "Yeni Bilgi", 9932, kMdGenislik - 9932, ArKrmMaliyeDegisiklikListesi::kYeni},
};

}  // namespace

ArKrmMaliyeDegisiklikListesi::ArKrmMaliyeDegisiklikListesi(const mvx::grid::Sheet& vspBilgi,
                                                           const QString& donemMetni, QObject* parent)
    : ListeRaporu(QStringLiteral("ArKrmMaliyeDegisiklikListesi"), parent), bilgi_(vspBilgi), donemMetni_(donemMetni) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Maliye Değişiklik Listesi");
  page().paperSize = printer().paperSize = rpt::A4;  // unless the list's page settings say otherwise
  page().orientation = printer().orientation = rpt::Orientation::Portrait;
  page().margins = {310, 310, 310, 310};
  tabloyuOku(&bilgi_);
  setGrupSatirSayisi(kGrupSatiri);

  rpt::Section& ph = pageHeader();
  ph.height = 450 + kMdBaslikSatiri;
  const rpt::TextStyle etiket{.size = 8, .bold = true};
  ph.addLabel(QStringLiteral("lblYilAy"), {0, 60, 800, 300}, QStringLiteral("Yılı/Ayı"), etiket);
  ph.addLabel(QStringLiteral("lblYilAyIki"), {800, 60, 120, 300}, QStringLiteral(":"), etiket);
  ph.addText(QStringLiteral("TxtTarih"), {950, 60, 1900, 300}, {.size = 8, .bold = true});
  ph.addLabel(QStringLiteral("lblListName"), {2900, 0, 5400, 400}, QStringLiteral("MALİYE DEĞİŞİKLİK LİSTESİ"),
              {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
  ph.addLabel(QStringLiteral("lblSayfa"), {kMdGenislik - 1448, 60, 600, 300}, QStringLiteral("Sayfa"), etiket);
  ph.addLabel(QStringLiteral("lblSayfaIki"), {kMdGenislik - 848, 60, 120, 300}, QStringLiteral(":"), etiket);
  ph.addText(QStringLiteral("TxtPagecount"), {kMdGenislik - 698, 60, 698, 300}, {.size = 8, .bold = true}).summaryType =
      rpt::SummaryType::PageNumber;

  rpt::Section& d = detail();
  d.height = kMdSatir;
  for (const MaliyeAlani& a : kMaliyeAlanlari) {
    ph.addLabel(QString::fromLatin1(a.etiket), {a.sol, 450, a.genislik, kMdBaslikSatiri}, QString::fromUtf8(a.baslik),
                {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true});
    // The cell's frame, and its text kept off the rules.
    d.addBox(QStringLiteral("kutu") + QString::fromUtf8(a.ad).mid(3), {a.sol, 0, a.genislik, kMdSatir});
    // The narrow number columns in a smaller size, so that a ten- or eleven-digit number fits whole.
    const bool dar = a.genislik < 1000;
    d.addText(QString::fromUtf8(a.ad), {a.sol + 20, 0, a.genislik - 40, kMdSatir}, {.size = dar ? 6.5 : 7});
  }
  // The institution's name is the entry a line gives the preview's contents.
  d.onAfterPrint = [this] { addTocEntry(ctl(QStringLiteral("fldKurumAdi")).text); };

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 0;

  pageFooter().height = kMdAltlik;
}

void ArKrmMaliyeDegisiklikListesi::pageStart() {
  const bool var = pageNumber() <= sayfaSayisi_;
  pageFooter().visible = var;
  pageFooter().height = var ? kMdAltlik : 0;
}

void ArKrmMaliyeDegisiklikListesi::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  sayfaSayisi_ = genelmodule::SayfaSayisiHesapla(bilgi_, kSaymanlikNo, kGrupSatiri);
  ctl(QStringLiteral("TxtTarih")).text = donemMetni_;
}

bool ArKrmMaliyeDegisiklikListesi::satirDoldur(int satir) {
  for (const MaliyeAlani& a : kMaliyeAlanlari)
    ctl(QString::fromUtf8(a.ad)).text = MGenel::NullToTrimmedString(bilgi_.text(satir, a.sutun));
  return true;
}

void ArKrmMaliyeDegisiklikListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArKrmMaliyeDegisiklikListesi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArKrmMaliyeDegisiklikListesi::viewerResized() { requestMaximized(); }

void ArKrmMaliyeDegisiklikListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("MaliyeDegisiklikListesi"));
}
