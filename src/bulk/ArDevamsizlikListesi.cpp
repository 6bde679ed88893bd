// ArDevamsizlikListesi: "EK-5: TOPLUM YARARINA PROGRAM KATILIMCI DEVAMSIZLIK FORMU", the day codes
// of the screen's grid, fifty grid rows a page.
#include "bulk/Devamsizlik.h"

#include "common/ListeRaporu.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "platform/report/Painter.h"

#include <QFontMetricsF>

using mvx::grid::Sheet;

namespace Devamsizlik {

namespace {

// Laid out in the printable room of portrait A4 (11306 twips from 300), so at 6 points at the
// least: a day's column holds its two-letter day name ("cm"), the number and identity columns
// their digits, and the name column the rest (a name of 26 capitals on one line). A name that
// one line does not hold at 6 points takes two lines of its 7 points: its line is taller, and a
// page of such lines runs on to the next page under the page header.
constexpr int kSira = 330, kAd = 2170, kTc = 1000, kGun = 240, kSayi = 330;
constexpr int kGenislik = kSira + kAd + kTc + 31 * kGun + kSayi;
// Column i (1..32) of the days and the count.
QRect gunYeri(int i, int y, int h) { return {kSira + kAd + kTc + (i - 1) * kGun, y, i == 32 ? kSayi : kGun, h}; }
constexpr int kSatir = 225, kIkiSatir = 330;

class Rapor : public mvx::liste::ListeRaporu {
 public:
  Rapor(const Donem& donem, const Sheet& tablo, const ListeAyarlari& ayar, const mvx::liste::OnayMetinleri& onaylar)
      : ListeRaporu(QStringLiteral("ArDevamsizlikListesi")), donem_(donem), ayar_(ayar), onaylar_(onaylar) {
    title = QStringLiteral("PERSONEL DEVAMSIZLIK LİSTESİ");
    page().paperSize = rpt::A4;
    page().margins = {300, 300, 400, 0};
    Active_Report_Ayar::AR_SetupViewer(*this);
    tabloyuOku(&tablo);
    setGrupSutunu(sGrup);

    const rpt::TextStyle etiket{.size = 7, .bold = true};
    const rpt::TextStyle deger{.size = 7};
    const rpt::TextStyle baslik{.size = 6.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true};
    const rpt::TextStyle gunBasligi{.size = 6, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true};
    rpt::Section& ph = pageHeader();
    ph.addLabel(QStringLiteral("lblBaslik"), {0, 0, kGenislik, 330},
                QStringLiteral("EK-5: TOPLUM YARARINA PROGRAM KATILIMCI DEVAMSIZLIK FORMU"),
                {.size = 11, .bold = true, .hAlign = rpt::HAlign::Center});
    // Two columns of captions and values under the title.
    const int y0 = 450, satir = 260, yarim = kGenislik / 2;
    auto ikili = [&](int i, int yan, const char* etiketAdi, const char* yazi, const char* alan) {
      const int x = yan * yarim;
      ph.addLabel(QString::fromLatin1(etiketAdi), {x, y0 + i * satir, 1500, satir}, QString::fromUtf8(yazi), etiket);
      ph.addText(QString::fromLatin1(alan), {x + 1500, y0 + i * satir, yarim - 1600, satir}, deger);
    };
    ikili(0, 0, "lblKurumAdi", "Kurum Adı", "TXT_KURUM_ADI");
    ikili(1, 0, "lblKurumYetkilisi", "Kurum Yetkilisi", "TXT_KURUM_YETKILISI");
    ikili(2, 0, "lblAitOlduguYil", "Ait Olduğu Yıl", "TXT_AIT_OLDUGU_YIL");
    ikili(0, 1, "lblAitOlduguAy", "Ait Olduğu Ay", "TXT_AIT_OLDUGU_AY");
    ikili(1, 1, "lblBaslamaTarihi", "Başlama Tarihi", "TXT_BASLAMA_TARIHI");
    ikili(2, 1, "lblBitisTarihi", "Bitiş Tarihi", "TXT_BITIS_TARIHI");
    const int yb = y0 + 3 * satir + 120, hb = 420;
    ph.addLabel(QStringLiteral("lblSiraNo"), {0, yb, kSira, hb}, QStringLiteral("Sıra No"), baslik);
    ph.addLabel(QStringLiteral("lblAdiSoyadi"), {kSira, yb, kAd, hb}, QStringLiteral("Üyenin Adı ve Soyadı"), baslik);
    ph.addLabel(QStringLiteral("lblTcKimlikNo"), {kSira + kAd, yb, kTc, hb}, QStringLiteral("T.C. Kimlik No"), baslik);
    for (int i = 1; i <= 32; ++i)
      ph.addText(QStringLiteral("LBL_GUN_%1").arg(i), gunYeri(i, yb, hb), gunBasligi);
    ph.height = yb + hb;

    auto [gh, gf] = sayfaGrubuEkle();
    gh.height = 0;
    gf.height = 0;
    pageFooter().visible = false;

    rpt::Section& d = detail();
    d.height = kSatir;
    const rpt::TextStyle hucre{.size = 7, .framed = true};
    const rpt::TextStyle ortali{.size = 7, .hAlign = rpt::HAlign::Center, .framed = true};
    d.addText(QStringLiteral("TXT_SIRA_NO"), {0, 0, kSira, kSatir}, {.size = 7, .hAlign = rpt::HAlign::Right, .framed = true});
    d.addText(QStringLiteral("TXT_ADI_SOYADI"), {kSira, 0, kAd, kSatir}, hucre);
    d.addText(QStringLiteral("TXT_TCKIMLIK_NO"), {kSira + kAd, 0, kTc, kSatir}, hucre);
    for (int i = 1; i <= 32; ++i)
      d.addText(QStringLiteral("FLD_GUN_%1").arg(i), gunYeri(i, 0, kSatir), ortali);
    d.onAfterPrint = [this] { addTocEntry(ctl(QStringLiteral("TXT_ADI_SOYADI")).text); };

    rpt::Section& rf = reportFooter();
    rf.addText(QStringLiteral("fldOnay11"), {kGenislik - 4000, 300, 4000, 255}, {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center});
    rf.addText(QStringLiteral("fldOnay12"), {kGenislik - 4000, 560, 4000, 255}, {.size = 8, .hAlign = rpt::HAlign::Center});
    rf.height = 900;
  }

 protected:
  void listeBasladi() override {
    SayfaAyarlariniUygula(*this);
    ctl(QStringLiteral("TXT_KURUM_ADI")).text = donem_.KurumAdi.trimmed();
    ctl(QStringLiteral("TXT_KURUM_YETKILISI")).text = onaylar_.satir(1, 1);
    // The month the absences belong to: the active month (a difference period its calendar month).
    ctl(QStringLiteral("TXT_AIT_OLDUGU_YIL")).text = QString::number(donem_.yil());
    ctl(QStringLiteral("TXT_AIT_OLDUGU_AY")).text = Module_Ortak::AyAdiGetir(TakvimAyi(donem_));
    ctl(QStringLiteral("TXT_BASLAMA_TARIHI")).text = ayar_.baslangic.toString(QStringLiteral("dd.MM.yyyy"));
    ctl(QStringLiteral("TXT_BITIS_TARIHI")).text = ayar_.bitis.toString(QStringLiteral("dd.MM.yyyy"));
    for (int i = 1; i <= 32; ++i) ctl(QStringLiteral("LBL_GUN_%1").arg(i)).text = tablo()->text(0, sIlkGun + i - 1);
    ctl(QStringLiteral("fldOnay11")).text = onaylar_.satir(1, 1);
    ctl(QStringLiteral("fldOnay12")).text = onaylar_.satir(1, 2);
  }
  bool satirDoldur(int satir) override {
    const Sheet& t = *tablo();
    if (ayar_.devamsizligiOlmayanCikmasin && !(MGenel::NullToCurrency(t.text(satir, sSayi)) > Para())) return false;
    ctl(QStringLiteral("TXT_SIRA_NO")).text = QString::number(basilanSayisi() + 1);
    const QString ad = t.text(satir, sAdSoyad);
    ctl(QStringLiteral("TXT_ADI_SOYADI")).text = ad;
    const QFontMetricsF olcu(rpt::twipFont(rpt::Font{QStringLiteral("Arial"), 6}));
    const int h = olcu.horizontalAdvance(ad.trimmed()) <= kAd - 61 ? kSatir : kIkiSatir;
    detail().height = h;
    for (int i = 0; i < detail().count(); ++i) detail().at(i).height = h;
    ctl(QStringLiteral("TXT_TCKIMLIK_NO")).text = t.text(satir, sTcKimlikNo);
    for (int i = 1; i <= 32; ++i) ctl(QStringLiteral("FLD_GUN_%1").arg(i)).text = t.text(satir, sIlkGun + i - 1);
    return true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("DEVAMSIZLIK LİSTESİ"));
  }

 private:
  Donem donem_;
  ListeAyarlari ayar_;
  mvx::liste::OnayMetinleri onaylar_;
};

}  // namespace

std::unique_ptr<rpt::Report> ArDevamsizlikListesi(const Donem& donem, const Sheet& tablo, const ListeAyarlari& ayar,
                                                  const mvx::liste::OnayMetinleri& onaylar) {
  return std::make_unique<Rapor>(donem, tablo, ayar, onaylar);
}

}  // namespace Devamsizlik
