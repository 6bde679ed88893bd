// ArYabanciDilListesi: "YABANCI DİL TAZMİNAT LİSTESİ", the print grid of YabanciDilListesi.
#include "bulk/YabanciDilListesi.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "engine/ClsGenelParametreler.h"

using namespace TabloluListe;
using mvx::grid::Sheet;

namespace YabanciDilTazminati {

namespace {

using L = YabanciDilListesi;
// For the columns of figures, the serial number and the amount; the text columns keep the default
// alignment.
constexpr auto kSag = rpt::HAlign::Right;

// Describes the whole list as data for ArTabloluListe: headings, columns, total, closing text and
// approvals. Rapor below addresses the heading and column controls by the names given here, so a
// name must be changed in both places.
Tasarim dilTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArYabanciDilListesi");
  t.aktarmaAdi = QStringLiteral("YabanciDilListesi");
  t.baslik = kBaslik;
  t.kenarlar = {800, 100, 500, 0};
  t.ustBilgiler = {{QStringLiteral("lblDai"), QStringLiteral("Dairesi.... :"), QStringLiteral("TxtDai"), 0, 0},
                   {QStringLiteral("lblAyi"), QStringLiteral("Ayı...:"), QStringLiteral("TxtTarih"), 0, 1},
                   {QStringLiteral("lblSaymanlik"), QStringLiteral("Saymanlık:"), QStringLiteral("TxtSaymanlik"), 1, 0},
                   {QStringLiteral("lblKurumSaymanlikNo"), QStringLiteral("Kurum Saymanlık No:"),
                    QStringLiteral("txtKurum_Say_No"), 1, 1}};
  // Two control names don't tell their content: TxtIlksanNo holds the foreign language levels and
  // TxtAidat the allowance. The widths add up to 10600, so widening one column means taking the
  // space from another or checking the page width.
  t.sutunlar = {{QStringLiteral("Sr. No"), QStringLiteral("TxtSira"), 500, kSag},
                {QStringLiteral("Vergi No"), QStringLiteral("txtVergiNo"), 1300},
                {QStringLiteral("Saymanlık No"), QStringLiteral("txtSaymanlikNo"), 1150},
                {QStringLiteral("Ad ve Soyad"), QStringLiteral("TxtUyeAdiSoyadi"), 2900},
                {QStringLiteral("Yabancı Dil Seviyeleri"), QStringLiteral("TxtIlksanNo"), 3300},
                {QStringLiteral("Yabancı Dil Tutarı"), QStringLiteral("TxtAidat"), 1450, kSag, QStringLiteral("Field8")}};
  t.toplamBasligiAdi = QStringLiteral("lblToplam");
  t.toplamBasligi = QStringLiteral(" T O P L A M  : ");
  // The closing sentence and the approvals both go into the report footer.
  t.kapanisYeri = Yer::RaporAltligi;
  t.kapanisMetni = QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur.");
  t.onayYeri = Yer::RaporAltligi;
  t.onayAdlari = {{QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
                  {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
                  {QStringLiteral("Label22"), QStringLiteral("txtIta_Amiri_Adi"), QStringLiteral("txtIta_Amiri_Unvani")},
                  {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
  t.onayTarihiAdi = QStringLiteral("TxtTarih2");
  // Names the person's name column, so it must stay equal to that column's control name above.
  t.icindekilerAlani = QStringLiteral("TxtUyeAdiSoyadi");
  return t;
}

// Supplies the content while the base class holds the design and the sheet: baslat writes the
// headings, and doldur writes one sheet row into the column controls.
class Rapor : public ArTabloluListe {
 public:
  Rapor(const Donem& donem, const Sheet& bilgi, const mvx::liste::OnayMetinleri& onaylar)
      : ArTabloluListe(dilTasarimi(), donem, bilgi, onaylar) {
    setGrupSutunu(L::bGrup);
    // Names and language levels may be longer than their columns, so these two are the ones set to
    // wrap.
    sarilanSutunlar({"TxtUyeAdiSoyadi", "TxtIlksanNo"});
  }

 protected:
  void baslat() override {
    const Donem& d = donem();
    ctl(QStringLiteral("TxtDai")).text = d.KurumAdi;
    // Month name and year joined by a slash. Only the last four characters of CalismaYili are
    // used, so any text in front of the year is dropped.
    ctl(QStringLiteral("TxtTarih")).text = Module_Ortak::AyAdiGetir(d.Ay) + u'/' + d.CalismaYili.trimmed().right(4);
    ctl(QStringLiteral("TxtSaymanlik")).text = KurumSaymanlikAdi(d);
    // The general parameters may be absent; the number is then left blank instead of reading
    // through a null pointer.
    ctl(QStringLiteral("txtKurum_Say_No")).text =
        d.GenelParametreler ? d.GenelParametreler->txtSaymanlikKurumNo.trimmed() : QString();
  }
  // Returns true for each row, so none is left out of the list.
  bool doldur(int satir) override {
    const Sheet& b = tablo();
    // The serial number follows the count of rows printed so far and not the sheet row: with none
    // printed yet it is 1.
    yaz(QStringLiteral("TxtSira"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("txtVergiNo"), b.text(satir, L::bVergiNo).trimmed());
    yaz(QStringLiteral("txtSaymanlikNo"), b.text(satir, L::bSaymanlikNo).trimmed());
    yaz(QStringLiteral("TxtUyeAdiSoyadi"), b.text(satir, L::bAdSoyad).trimmed());
    // The levels are passed on as they stand in the sheet, while the other texts are trimmed.
    yaz(QStringLiteral("TxtIlksanNo"), b.text(satir, L::bSeviyeler));
    // The sheet holds the amount as text, so it is turned into currency before it is written.
    tutarYaz(QStringLiteral("TxtAidat"), MGenel::NullToCurrency(b.text(satir, L::bTutar)));
    return true;
  }
};

}  // namespace

std::unique_ptr<rpt::Report> ArYabanciDilListesi(const Donem& donem, const Sheet& bilgi,
                                                 const mvx::liste::OnayMetinleri& onaylar) {
  return std::make_unique<Rapor>(donem, bilgi, onaylar);
}

}  // namespace YabanciDilTazminati
