/*
 * Sums the retirement contributions of the ticked persons over the chosen pay runs and prints them
 * as one table. personelleriOku fills the selection grid, with hidden columns that carry data to
 * the later steps. BilgiHazirla then calls KesenekTopla for each ticked person and writes those
 * with a positive total as text into a second grid, bilgi(). The report prints that second grid
 * row by row, so the grid has to be filled before the report is made.
 */
#include "deductions/EmekliKesintiListesi.h"

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/db/Schema.h"

using mvx::grid::Sheet;
using mvx::liste::ListeIlerleme;

namespace EmekliKesintileri {

namespace {

constexpr auto kSag = rpt::HAlign::Right;
constexpr auto kOrta = rpt::HAlign::Center;
const QString kAylik = QStringLiteral("Personel_Aylik_Hesap");

// Overrides the shared deduction design for this list; whatever is not set here keeps the value of
// KesintiTasarimi.
TabloluListe::Tasarim emekliTasarimi() {
  TabloluListe::Tasarim t = TabloluListe::KesintiTasarimi();
  t.ad = QStringLiteral("ArEmekliKesintiListesi");
  t.baslik = QStringLiteral("EMEKLİ KESİNTİLER LİSTESİ");
  t.baslikAdi = QStringLiteral("Label4");
  t.aktarmaAdi = QStringLiteral("Emekli_Kesinti_Listesi");
  // No fixed number of lines per group is set; the design names the column bGrup instead, the one
  // BilgiHazirla hands to YazdirmaTablosu together with kGrupSatiri.
  t.grupSatirSayisi = 0;
  t.grupSutunu = EmekliKesintiListesi::bGrup;
  t.kenarlar = {800, 0, 1440, 0};
  t.tarihAyirici = QStringLiteral("/");
  // Each entry gives heading, field, width, alignment, total field and label name, in that order.
  // The field names must equal those doldur writes, and the widths add up to 10000.
  t.sutunlar = {
      {QStringLiteral("Sıra No"), QStringLiteral("TxtSira"), 550, kOrta, QString(), QStringLiteral("lblSira")},
      {QStringLiteral("Vergi Numarası"), QStringLiteral("txtVergiNo"), 1150, kOrta, QString(),
       QStringLiteral("lblVergiNo")},
      {QStringLiteral("Üyenin Adı ve Soyadı"), QStringLiteral("TxtUyeAdiSoyadi"), 2650, rpt::HAlign::Left, QString(),
       QStringLiteral("lblUyeAdiSoyadi")},
      {QStringLiteral("Emekli Sicil No"), QStringLiteral("txtEmekliNo"), 1250, kOrta, QString(),
       QStringLiteral("lblEmekliNo")},
      {QStringLiteral("Emekli Devlet"), QStringLiteral("txtEmekliDevlet"), 1150, kSag,
       QStringLiteral("txtTEmekliDevlet"), QStringLiteral("lblEmekliDevlet")},
      {QStringLiteral("Emekli Kişi"), QStringLiteral("txtEmekliKisi"), 1150, kSag, QStringLiteral("txtTEmekliKisi"),
       QStringLiteral("lblEmekliKisi")},
      {QStringLiteral("İlk Giriş"), QStringLiteral("txtGiris"), 1050, kSag, QStringLiteral("txtTGiris"),
       QStringLiteral("lblGiris")},
      {QStringLiteral("% 100 Artış"), QStringLiteral("txtArtis"), 1050, kSag, QStringLiteral("txtTArtis"),
       QStringLiteral("lblArtis")},
  };
  t.toplamBasligiAdi = QStringLiteral("Field5");
  t.toplamBasligi = QStringLiteral("T O P L A M  : ");
  t.onayYeri = TabloluListe::Yer::RaporAltligi;
  t.onayAdlari = {
      {QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
      {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
      {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
      {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")},
  };
  t.icindekilerAlani = QStringLiteral("TxtUyeAdiSoyadi");
  return t;
}

// Walks through bilgi() and not the personnel grid. Where ArDigerKesintiListesi passes its tick
// column this one passes 0, because BilgiHazirla has already left out the unticked persons.
class ArEmekliKesintiListesi : public ArTabloluListe {
 public:
  explicit ArEmekliKesintiListesi(const EmekliKesintiListesi& liste)
      : ArTabloluListe(emekliTasarimi(), liste.donem(), liste.bilgi(), liste.onaylar(), 0) {}

 protected:
  // Prints every row it is given, as the selection was made earlier. The amounts are read back
  // from the grid's text and formatted again, so they carry no more than the two decimals metin
  // wrote.
  bool doldur(int satir) override {
    using S = EmekliKesintiListesi;
    const Sheet& t = tablo();
    yaz(QStringLiteral("TxtSira"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("TxtUyeAdiSoyadi"), t.text(satir, S::bAdSoyad));
    yaz(QStringLiteral("txtVergiNo"), t.text(satir, S::bVergiNo));
    yaz(QStringLiteral("txtEmekliNo"), t.text(satir, S::bEmekliNo));
    yaz(QStringLiteral("txtEmekliDevlet"), MGenel::FormatAmount(t.text(satir, S::bDevlet)));
    yaz(QStringLiteral("txtEmekliKisi"), MGenel::FormatAmount(t.text(satir, S::bKisi)));
    yaz(QStringLiteral("txtGiris"), MGenel::FormatAmount(t.text(satir, S::bGiris)));
    yaz(QStringLiteral("txtArtis"), MGenel::FormatAmount(t.text(satir, S::bArtis)));
    return true;
  }
};

// Writes an amount into the grid with two decimals; doldur hands this text to FormatAmount, which
// must be able to read it.
QString metin(const Para& p) { return p.toRegionalText(2, false); }

}  // namespace

// Adds up one person's contributions over the runs switched on in s. The entry increase and the
// 100 % increase are contained in devlet and also kept apart in giris or artis, so adding them to
// devlet again would count them twice. With a state share of 2000, a personal share of 1500 and an
// entry increase of 300, one row gives devlet 2300, kisi 1500 and giris 300.
Kesenek KesenekTopla(const Kesintiler::Kaynaklar& kaynaklar, qint32 kisiNo, bool terfiMaasta,
                     const Kesintiler::KaynakSecimi& s) {
  Kesenek k;
  const int ay = kaynaklar.donem().Ay;
  // Shared by the Personel_Kistel row and the difference rows, where the increase goes to giris
  // whatever terfiMaasta says.
  auto ekle = [&k](const SonucSatiri& r) {
    const Para giris = r.tutar(QStringLiteral("Per_GirisArtisi"));
    k.devlet += r.tutar(QStringLiteral("Per_EmekliKesenekDevlet")) + giris;
    k.kisi += r.tutar(QStringLiteral("Per_EmekliKesenekPersonel"));
    k.giris += giris;
  };
  if (s.maas)
    if (const auto r = kaynaklar.sonucSatiri(kAylik, kisiNo, ay)) {
      // Same sums as ekle except for the last step: when the promotion was paid within the salary,
      // the increase is booked under artis instead of giris. The amount in devlet is the same
      // either way.
      const Para giris = r->tutar(QStringLiteral("Per_GirisArtisi"));
      k.devlet += r->tutar(QStringLiteral("Per_EmekliKesenekDevlet")) + giris;
      k.kisi += r->tutar(QStringLiteral("Per_EmekliKesenekPersonel"));
      (terfiMaasta ? k.artis : k.giris) += giris;
    }
  if (s.kistel)
    if (const auto r = kaynaklar.sonucSatiri(QStringLiteral("Personel_Kistel"), kisiNo, ay)) ekle(*r);
  // Difference runs are stored in the monthly table under month numbers above 12: run 1 is month
  // 13, run 3 is month 15 and run 10 is month 22. Numbers outside 1 to 10 are skipped, and so is a
  // run in which the person has no row.
  if (s.fark)
    for (int no : s.farkNolari)
      if (no >= 1 && no <= 10)
        if (const auto r = kaynaklar.sonucSatiri(kAylik, kisiNo, 12 + no)) ekle(*r);
  if (s.terfi)
    for (const SonucSatiri& r : kaynaklar.terfiSatirlari(kisiNo, ay, true)) {
      // Promotion rows keep their shares in columns of their own, and their increase counts as
      // artis. A person may have several such rows; all those returned are added.
      const Para artis = r.tutar(QStringLiteral("Per_Artis_100_1"));
      k.devlet += r.tutar(QStringLiteral("Per_Emeklilik_20")) + artis;
      k.kisi += r.tutar(QStringLiteral("Per_Emeklilik_15"));
      k.artis += artis;
    }
  return k;
}

EmekliKesintiListesi::EmekliKesintiListesi(const Donem& donem) : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {
  // The list starts with the salary run chosen; the other choices keep the defaults of
  // KaynakSecimi.
  secenekler_.maas = true;
}

EmekliKesintiListesi::~EmekliKesintiListesi() = default;

void EmekliKesintiListesi::personelleriOku() {
  Sheet& t = personel();
  Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("vergi no"), QStringLiteral("soyadı adı"),
                                  QStringLiteral("Görev Yeri"), QString(), QStringLiteral("saymanlik kişi no"),
                                  QStringLiteral("emekli sicil no"), QStringLiteral("terfi maaşta oldu")},
                                 sIsaret, {sNo, sTerfiMaasta});
  // Hidden columns still carry data: BilgiHazirla reads the promotion flag of each ticked person
  // from sTerfiMaasta.
  for (int c = sSoyadAd; c <= sTerfiMaasta; ++c)
    if (c != sVergiNo && c != sGorevYeri) t.setColHidden(c, true);
  // The promotions paid in the salary, by person.
  QSet<qint64> maasta;
  // A database may lack the table or the column. The set then stays empty and nobody is marked as
  // promoted within the salary.
  if (mvx::db::tableExists(donem_.BordroDb, QStringLiteral("Personel_Terfi_Bilgileri")) &&
      mvx::db::columnExists(donem_.BordroDb, QStringLiteral("Personel_Terfi_Bilgileri"), QStringLiteral("Per_MaastaHesapla")))
    for (mvx::db::Cursor c = donem_.BordroDb.query(
             QStringLiteral("SELECT Per_Sira_No, Per_MaastaHesapla FROM Personel_Terfi_Bilgileri ORDER BY rowid"));
         c.next();)
      if (MGenel::NullToBoolean(c.value(1))) maasta.insert(MGenel::NullToCurrency(c.value(0)).wholePart());
  for (const SonucSatiri& g : SonucSatirlari(donem_.BordroDb,
                                             QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
                                             {donem_.Ay})) {
    const int r = secim().satirEkle();
    const qint64 no = g.sayi(QStringLiteral("Per_Sira_No"));
    t.setText(r, sNo, QString::number(no));
    t.setText(r, sAdSoyad, g.metin(QStringLiteral("Per_Ad")) + u' ' + g.metin(QStringLiteral("Per_Soyad")));
    t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
    t.setText(r, sVergiNo, g.metin(QStringLiteral("Per_Vergi_No")));
    t.setText(r, sSoyadAd, g.metin(QStringLiteral("Per_Soyad")) + u' ' + g.metin(QStringLiteral("Per_Ad")));
    t.setText(r, sGorevYeri, g.metin(QStringLiteral("Per_Gorev_Yeri_Okul")));
    t.setText(r, sSaymanlikNo, g.metin(QStringLiteral("Per_Saymanlik_Personel_Karti")));
    t.setText(r, sEmekliSicilNo, g.metin(QStringLiteral("Per_Emekli_Sicil_No")));
    // Both conditions are needed: the set is read without a month filter, and Per_TerfiOldu of
    // this month's row ties the promotion to the month of the list.
    const bool terfi = g.sayi(QStringLiteral("Per_TerfiOldu")) == 1 && maasta.contains(no);
    t.setText(r, sTerfiMaasta, terfi ? QStringLiteral("1") : QStringLiteral("0"));
  }
}

// Empties the print grid and the errors, then handles the ticked persons in grid order. A
// cancelled run leaves the rows written so far.
void EmekliKesintiListesi::BilgiHazirla(ListeIlerleme& ilerleme) {
  hatalar_.clear();
  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  const Kesintiler::Kaynaklar kaynaklar(donem_);
  const Sheet& p = personel();
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    const QString no = p.text(satir, sNo);
    ++sira;
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, p.text(satir, sAdSoyad)),
                  double(sira) / satirlar.size());
    const qint32 kisiNo = qint32(MGenel::NullToCurrency(no).wholePart());
    Kesenek k;
    // Only the summing is guarded: a person whose results cannot be read is noted in hatalar_ and
    // gets no row, and the run goes on.
    try {
      // Any text other than "0" or an empty one counts as promoted within the salary;
      // personelleriOku writes "1" or "0".
      k = KesenekTopla(kaynaklar, kisiNo, p.text(satir, sTerfiMaasta) != QLatin1String("0") &&
                                              !p.text(satir, sTerfiMaasta).isEmpty(),
                       secenekler_);
    } catch (const std::exception& e) {
      hatalar_ << QStringLiteral("%1 - %2: %3").arg(no, p.text(satir, sAdSoyad), HataMetni(e));
      continue;
    }
    // Totals of zero or below are left out. The test comes before satirEkle, so no empty row is
    // created for them.
    if (!(k.toplam() > Para())) continue;
    const int r = yazdirma.satirEkle();
    // The texts fill neighbouring columns from bNo on, so their order must follow the columns of
    // the print grid. The total is stored as well, although the report has no column for it.
    bilgi().setTexts(r, bNo,
                     {no, p.text(satir, sAdSoyad), p.text(satir, sVergiNo), p.text(satir, sSaymanlikNo),
                      p.text(satir, sEmekliSicilNo), p.text(satir, sGorev), metin(k.devlet), metin(k.kisi),
                      metin(k.giris), metin(k.artis), metin(k.toplam())});
  }
}

// The progress display gets the number and name columns of bilgi(), since that is the table this
// report runs over.
std::unique_ptr<rpt::Report> EmekliKesintiListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto r = std::make_unique<ArEmekliKesintiListesi>(*this);
  r->setIlerleme(&ilerleme, bNo, bAdSoyad);
  return r;
}

}  // namespace EmekliKesintileri
