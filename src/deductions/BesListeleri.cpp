/*
 * Prints the private-pension deductions of a month, the persons who have a pension company, and
 * the deductions of several institutions in one report. Each list fills its selection grid in
 * personelleriOku, and raporOlustur pairs the list with a layout whose doldur turns one grid row
 * into named fields. Between the two, satirlariHazirla gathers the amounts for the two deduction
 * lists, both through Kesinti; the control list prints straight from its grid. The institution
 * list repeats the reading for each ticked institution through an intermediate sheet and prints
 * from bilgi(). The layouts read what the list holds, so the gathering has to come first.
 */
#include "deductions/BesListeleri.h"

#include "common/Hata.h"
#include "common/KurumSecimKurali.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "deductions/ArTabloluListe.h"
#include "deductions/BesSirketleri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "reporting/ArDigerListelerBos.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using mvx::liste::ListeIlerleme;

namespace BesListeleri {

namespace {

using TabloluListe::Sutun;
constexpr auto kSag = rpt::HAlign::Right;
constexpr auto kOrta = rpt::HAlign::Center;

// The number is filled in first, then name and message together. That second call replaces %2 and
// %3 in one pass, so a percent sign and digit inside a name cannot be taken for the place of the
// message.
QString hataMetni(qint32 kisiNo, const QString& ad, const std::exception& e) {
  return QStringLiteral("%1 - %2: %3").arg(kisiNo).arg(ad, HataMetni(e));
}

// Used for the grid and for the print, so a rate reads alike in both. Only two decimals survive: a
// stored rate of 0.001 becomes a zero text in the grid, and doldur then prints the month's rate
// instead.
QString oranMetni(double oran) { return Para::fromDoubleBankers(oran).toRegionalText(2, false); }

// ---- Ar_BireyselEmeklilikListesi ----

TabloluListe::Tasarim kesintiTasarimi() {
  // Starts from the shared deduction design and overwrites what differs, so a change to
  // TabloluListe::KesintiTasarimi also reaches this list wherever no line below sets the value
  // again.
  TabloluListe::Tasarim t = TabloluListe::KesintiTasarimi();
  t.ad = QStringLiteral("Ar_BireyselEmeklilikListesi");
  t.baslik = QStringLiteral("BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ");
  t.aktarmaAdi = QStringLiteral("BES_Kesinti_Listesi");
  t.grupSatirSayisi = 35;
  t.kenarlar = {1440, 0, 1440, 0};
  t.daireVeSaymanlik = false;
  t.kurumAlani = QStringLiteral("LBL_KURUM");
  // The second text of each entry is the field name that doldur passes to yaz; the two places are
  // tied by that text alone and have to be renamed together. Only the deduction column gives a
  // fifth text, since no other column holds an amount to add up.
  t.sutunlar = {
      {QStringLiteral("Sr. No."), QStringLiteral("FLD_1"), 500, kOrta, QString(), QStringLiteral("lblSrNo")},
      {QStringLiteral("Personel Adı"), QStringLiteral("FLD_4"), 1450, rpt::HAlign::Left, QString(),
       QStringLiteral("lblAd")},
      {QStringLiteral("Personel Soyadı"), QStringLiteral("FLD_8"), 1450, rpt::HAlign::Left, QString(),
       QStringLiteral("lblSoyad")},
      {QStringLiteral("T.C. Kimlik No"), QStringLiteral("FLD_2"), 1250, kOrta, QString(),
       QStringLiteral("lblTcKimlikNo")},
      {QStringLiteral("Görevi"), QStringLiteral("FLD_3"), 1600, rpt::HAlign::Left, QString(),
       QStringLiteral("lblGorevi")},
      {QStringLiteral("Kesinti Tutarı"), QStringLiteral("FLD_5"), 1250, kSag, QStringLiteral("Field18"),
       QStringLiteral("lblKesinti")},
      {QStringLiteral("Şirket Adı"), QStringLiteral("FLD_6"), 2500, rpt::HAlign::Left, QString(),
       QStringLiteral("lblSirket")},
      {QStringLiteral("Orn"), QStringLiteral("FLD_7"), 600, kSag, QString(), QStringLiteral("lblOran")},
  };
  t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35"), QStringLiteral("Field38")};
  t.icindekilerAlani = QStringLiteral("FLD_4");
  return t;
}

// Keeps a reference to the list, not a copy, because amounts and default rate are looked up while
// the rows are laid out. The BesKesintiListesi must therefore outlive the report.
class Ar_BireyselEmeklilikListesi : public ArTabloluListe {
 public:
  explicit Ar_BireyselEmeklilikListesi(const BesKesintiListesi& liste)
      : ArTabloluListe(kesintiTasarimi(), liste.donem(), liste.personel(), liste.onaylar(),
                       BesKesintiListesi::sIsaret),
        liste_(liste) {}

 protected:
  // Returning false leaves the row out. The amount is tested before the first yaz, so a row left
  // out has written no field.
  bool doldur(int satir) override {
    const Sheet& t = tablo();
    // The same conversion as in satirlariHazirla, so the number finds the key under which the
    // deduction was stored.
    const qint32 no = qint32(MGenel::NullToCurrency(t.text(satir, BesKesintiListesi::sNo)).wholePart());
    const Para kesinti = liste_.kesinti(no);
    // Leaves out negative sums as well as 0. A person whose rows could not be read has no entry in
    // the hash, gets a default Para from kesinti() and is left out here too; his message is in
    // hatalar().
    if (!(kesinti > Para())) return false;
    using S = BesKesintiListesi;
    // Numbered from the count of printed rows, not from the grid row, so persons left out make no
    // gap: if grid row 2 has no deduction, row 3 prints as number 2.
    yaz(QStringLiteral("FLD_1"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("FLD_4"), t.text(satir, S::sAd));
    yaz(QStringLiteral("FLD_8"), t.text(satir, S::sSoyad));
    yaz(QStringLiteral("FLD_2"), t.text(satir, S::sTcKimlikNo));
    yaz(QStringLiteral("FLD_3"), t.text(satir, S::sGorev));
    yaz(QStringLiteral("FLD_5"), MGenel::FormatAmount2(QVariant::fromValue(kesinti)));
    yaz(QStringLiteral("FLD_6"), t.text(satir, S::sSirket));
    // The person's own rate wins when it is above 0. With 0 in the grid and a month's rate of 3,
    // the field shows 3; with 4 in the grid it shows 4.
    const double kendi = MGenel::NullToCurrency(t.text(satir, S::sOran)).toDouble();
    yaz(QStringLiteral("FLD_7"), oranMetni(kendi > 0 ? kendi : liste_.varsayilanOran()));
    return true;
  }

 private:
  const BesKesintiListesi& liste_;
};

// ---- AR_BES_KontrolListesi ----

TabloluListe::Tasarim kontrolTasarimi() {
  TabloluListe::Tasarim t = TabloluListe::KesintiTasarimi();
  t.ad = QStringLiteral("AR_BES_KontrolListesi");
  t.baslik = QStringLiteral("BİREYSEL EMEKLİLİK KONTROL LİSTESİ");
  t.aktarmaAdi = QStringLiteral("BES_Kontrol_Listesi");
  t.grupSatirSayisi = 35;
  t.kenarlar = {1440, 0, 1440, 0};
  t.daireVeSaymanlik = false;
  t.kurumAlani = QStringLiteral("LBL_KURUM");
  // No entry gives a fifth text, as the list has no amount column to add up; the field names must
  // match those written in doldur.
  t.sutunlar = {
      {QStringLiteral("Sr. No."), QStringLiteral("FLD_1"), 500, kOrta, QString(), QStringLiteral("lblSrNo")},
      {QStringLiteral("Adı   Soyadı"), QStringLiteral("FLD_4"), 3000, rpt::HAlign::Left, QString(),
       QStringLiteral("lblAdSoyad")},
      {QStringLiteral("T.C. Kimlik No"), QStringLiteral("FLD_2"), 1300, kOrta, QString(),
       QStringLiteral("lblTcKimlikNo")},
      {QStringLiteral("Doğum Tarihi"), QStringLiteral("FLD_3"), 1200, kOrta, QString(), QStringLiteral("lblDogum")},
      {QStringLiteral("Yaşı"), QStringLiteral("FLD_5"), 600, kSag, QString(), QStringLiteral("lblYas")},
      {QStringLiteral("Şirket Adı"), QStringLiteral("FLD_6"), 3900, rpt::HAlign::Left, QString(),
       QStringLiteral("lblSirket")},
  };
  t.toplamBasligiAdi.clear();  // the group footer holds only the approval blocks
  t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35"), QStringLiteral("Field38")};
  t.icindekilerAlani = QStringLiteral("FLD_4");
  return t;
}

// Needs no reference to the list beyond the constructor's arguments: all it prints stands in the
// grid that tablo() gives.
class AR_BES_KontrolListesi : public ArTabloluListe {
 public:
  explicit AR_BES_KontrolListesi(const BesKontrolListesi& liste)
      : ArTabloluListe(kontrolTasarimi(), liste.donem(), liste.personel(), liste.onaylar(),
                       BesKontrolListesi::sIsaret) {}

 protected:
  // Returns true for each row it is given; which persons appear was settled by the filter when the
  // grid was filled.
  bool doldur(int satir) override {
    using S = BesKontrolListesi;
    const Sheet& t = tablo();
    yaz(QStringLiteral("FLD_1"), QString::number(basilanSayisi() + 1));
    yaz(QStringLiteral("FLD_4"), t.text(satir, S::sAdSoyad));
    yaz(QStringLiteral("FLD_2"), t.text(satir, S::sTcKimlikNo));
    yaz(QStringLiteral("FLD_3"), t.text(satir, S::sDogumTarihi));
    yaz(QStringLiteral("FLD_5"), QString::number(qint64(MGenel::NullToCurrency(t.text(satir, S::sYas)).wholePart())));
    yaz(QStringLiteral("FLD_6"), t.text(satir, S::sSirket));
    return true;
  }
};

// ---- ArKrmBESListesi ----

TabloluListe::Tasarim krmTasarimi() {
  TabloluListe::Tasarim t = TabloluListe::KesintiTasarimi();
  t.ad = QStringLiteral("ArKrmBESListesi");
  t.baslik = QStringLiteral("BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ");
  t.aktarmaAdi = QStringLiteral("Tum_Kurumlar_BES_Listesi");
  // Groups do not come from a fixed line count here, as they do with 35 in the other two designs,
  // but from column bGrup, which the print table in KrmBesListesi::satirlariHazirla is set up
  // with.
  t.grupSatirSayisi = 0;
  t.grupSutunu = KrmBesListesi::bGrup;
  t.kenarlar = {500, 100, 500, 0};
  t.daireVeSaymanlik = false;
  t.tarihEtiketi = QStringLiteral("Yılı/Ayı");
  t.tarihAyirici = QStringLiteral("/");
  // Two amount columns, but only the deduction has a fifth text. The institution total already is
  // a sum of deductions, so adding it up as well would count the same money twice.
  t.sutunlar = {
      {QStringLiteral("Sr. No."), QStringLiteral("Field1"), 500, kOrta, QString(), QStringLiteral("lblSrNo")},
      {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 2600, rpt::HAlign::Left, QString(),
       QStringLiteral("lblAdSoyad")},
      {QStringLiteral("T.C. Kimlik No"), QStringLiteral("Field28"), 1250, kOrta, QString(),
       QStringLiteral("lblTcKimlikNo")},
      {QStringLiteral("BES Şirket Adı"), QStringLiteral("fldSendikaAdi"), 2550, rpt::HAlign::Left, QString(),
       QStringLiteral("lblSirket")},
      {QStringLiteral("BES Kesintisi"), QStringLiteral("fldAidatTutari"), 1250, kSag, QStringLiteral("fldTAidatTutari"),
       QStringLiteral("lblKesinti")},
      {QStringLiteral("Kurum Toplamı"), QStringLiteral("fldKurumToplam"), 1250, kSag, QString(),
       QStringLiteral("lblKurumToplami")},
      {QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2200, rpt::HAlign::Left, QString(),
       QStringLiteral("lblKurumAdi")},
  };
  t.toplamBasligiAdi = QStringLiteral("fldTEleGecen");
  t.toplamBasligi = QStringLiteral("TOPLAM");
  t.onayYeri = TabloluListe::Yer::RaporAltligi;
  t.onayAdlari = {
      {QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
      {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
      {QStringLiteral("Label22"), QStringLiteral("txtIta_Amiri_Adi"), QStringLiteral("Field40")},
      {QStringLiteral("LblMalMuduru"), QStringLiteral("TxtMalMuduru"), QStringLiteral("TxtMalMuduruUnvani")},
  };
  t.kisiSayisiAdi = QStringLiteral("TxtKurumSayisi");
  t.sayfaAltligiAlanlari = {QStringLiteral("Field27"), QStringLiteral("fldAKurumToplam"),
                            QStringLiteral("fldAAidatTutari")};
  t.icindekilerAlani = QStringLiteral("fldKurumAdi");
  return t;
}

// Prints from bilgi(), one row a person over all institutions. The tick column is given as 0
// because the choice was already made by institution, before these rows were written.
class ArKrmBESListesi : public ArTabloluListe {
 public:
  explicit ArKrmBESListesi(const KrmBesListesi& liste)
      : ArTabloluListe(krmTasarimi(), liste.donem(), liste.bilgi(), liste.onaylar(), 0) {}

 protected:
  // No test of the amount is needed: kurumSatirlari lets only deductions above 0 into the rows.
  bool doldur(int satir) override {
    using S = KrmBesListesi;
    const Sheet& t = tablo();
    yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
    // The name was joined with a blank between its two parts, so an empty part would leave a blank
    // at one end.
    yaz(QStringLiteral("fldPersonelAdi"), t.text(satir, S::bAdSoyad).trimmed());
    yaz(QStringLiteral("Field28"), t.text(satir, S::bTcKimlikNo));
    yaz(QStringLiteral("fldSendikaAdi"), t.text(satir, S::bSirket));
    yaz(QStringLiteral("fldAidatTutari"), MGenel::FormatAmount(t.text(satir, S::bTutar)));
    // Filled on the last row of each institution only; satirlariHazirla has emptied the cell on
    // the rows before it.
    yaz(QStringLiteral("fldKurumToplam"), MGenel::FormatAmount(t.text(satir, S::bToplam)));
    yaz(QStringLiteral("fldKurumAdi"), t.text(satir, S::bKurumAdi));
    return true;
  }
};

}  // namespace

// The same deduction stands under three column names, depending on the kind of pay. With 150 from
// the pay runs, 20 from promotions, 10 from extra lessons and nothing from the education allowance
// the result is 180. Nothing is caught here: both callers catch person by person, so one failure
// costs one person and not the list.
Para Kesinti(const Kesintiler::Kaynaklar& kaynaklar, qint32 kisiNo, const Kesintiler::KaynakSecimi& s) {
  const Kesintiler::KaynakSatirlari k = kaynaklar.satirlar(kisiNo, s);
  return k.topla(kSonucSutunu) + k.terfiToplami(kSonucSutunu) +
         k.ekdersToplami(QStringLiteral("BireyselEmeklilikKesintisi")) +
         k.egitimToplami(QStringLiteral("Per_BES_Kesintisi"));
}

// ---- BesKesintiListesi ----

BesKesintiListesi::BesKesintiListesi(const Donem& donem) : ListeMotoru(kKesintiListesi, sIsaret), donem_(donem) {}
BesKesintiListesi::~BesKesintiListesi() = default;

void BesKesintiListesi::personelleriOku() {
  Sheet& t = personel();
  Sheet::UpdateBatch toplu(t);
  // The headings stand in the order of the enum Sutunlar, which counts from 1. A new column has to
  // go into both at the same place, or the setText calls below fill the wrong column.
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı"), QStringLiteral("Personel Soyadı"),
                                  QStringLiteral("T.C. Kimlik No"), QStringLiteral("S"), QStringLiteral("Saymanlık No"),
                                  QStringLiteral("Görevi"), QStringLiteral("soyadi adi"), QStringLiteral("Şirket Adı"),
                                  QStringLiteral("BES_ORANI")},
                                 sIsaret, {sNo, sOran});
  secim().setSiralanabilirSonSutun(sSoyad);
  t.setColHidden(sSoyadAd, true);
  // Company names are read once into a hash, which spares a query for each person.
  QHash<int, QString> sirketler;
  for (const BesSirketleri::Sirket& s : BesSirketleri::Listele(donem_.SabitDb)) sirketler.insert(s.kodu, s.adi);
  // A person with NULL as company code is left out too, because NULL > 0 is not true in SQL.
  for (const SonucSatiri& g : SonucSatirlari(donem_.BordroDb,
                                             QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_BES_Sirketi > 0 "
                                                            "AND Per_Ay = ? ORDER BY Per_Sira_No"),
                                             {donem_.Ay})) {
    const int r = secim().satirEkle();
    t.setText(r, sNo, QString::number(g.sayi(QStringLiteral("Per_Sira_No"))));
    t.setText(r, sAd, g.metin(QStringLiteral("Per_Ad")));
    t.setText(r, sSoyad, g.metin(QStringLiteral("Per_Soyad")));
    t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TcKimlikNo")));
    t.setText(r, sSaymanlikNo, g.metin(QStringLiteral("Per_Saymanlik_Personel_Karti")));
    t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
    t.setText(r, sSoyadAd, g.metin(QStringLiteral("Per_Soyad")) + u' ' + g.metin(QStringLiteral("Per_Ad")));
    // A code that the company table does not hold gives an empty name; the person still stays in
    // the list.
    t.setText(r, sSirket, sirketler.value(int(g.sayi(QStringLiteral("Per_BES_Sirketi")))));
    t.setText(r, sOran, oranMetni(g.tutar(QStringLiteral("Per_BireyselEmeklilikOrani")).toDouble()));
  }
}

void BesKesintiListesi::satirlariHazirla(ListeIlerleme& ilerleme) {
  // Results of an earlier run must go first: a person unticked since then would otherwise keep his
  // amount, and old messages would be shown again.
  kesintiler_.clear();
  hatalar_.clear();
  varsayilanOran_ = 0;
  // A month's rate that cannot be read does not stop the run. It stays 0, the failure is noted,
  // and the persons' own rates and deductions are still gathered.
  try {
    varsayilanOran_ = MGenel::NullToCurrency(donem_.BordroDb.lookup(
                                                 QStringLiteral("SELECT Sb_BireyselEmeklilikOrani FROM Sabit_Bilgiler "
                                                                "WHERE Sb_Ay = ?"),
                                                 {donem_.Ay}))
                          .toDouble();
  } catch (const std::exception& e) {
    hatalar_ << QStringLiteral("Ayın varsayılan BES oranı okunamadı: %1").arg(HataMetni(e));
  }
  // Made once for the run and shared by all persons in the loop.
  const Kesintiler::Kaynaklar kaynaklar(donem_);
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    // A cancel leaves kesintiler_ with the persons read so far, so it is not a complete result.
    if (ilerleme.iptalIstendi()) return;
    const QString no = personel().text(satir, sNo);
    const QString ad = personel().text(satir, sAd) + u' ' + personel().text(satir, sSoyad);
    ++sira;
    // Reported before the person is read, so the text names the one being worked on. The share
    // counts him already: person 3 of 12 gives 0.25, the last one 1.
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, ad), double(sira) / satirlar.size());
    const qint32 kisiNo = qint32(MGenel::NullToCurrency(no).wholePart());
    // A failure is noted with number and name and the loop goes on, so one run shows the user all
    // persons that cannot be read.
    try {
      kesintiler_.insert(kisiNo, Kesinti(kaynaklar, kisiNo, secenekler_));
    } catch (const std::exception& e) {
      hatalar_ << hataMetni(kisiNo, ad, e);
    }
  }
}

std::unique_ptr<rpt::Report> BesKesintiListesi::raporOlustur(ListeIlerleme& ilerleme) {
  // The report refers back to this list, so the list has to live as long as the report does.
  auto r = std::make_unique<Ar_BireyselEmeklilikListesi>(*this);
  r->setIlerleme(&ilerleme, sNo, sAd);
  return r;
}

// ---- BesKontrolListesi ----

BesKontrolListesi::BesKontrolListesi(const Donem& donem) : ListeMotoru(kKontrolListesi, sIsaret), donem_(donem) {}
BesKontrolListesi::~BesKontrolListesi() = default;

void BesKontrolListesi::personelleriOku() {
  Sheet& t = personel();
  Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"),
                                  QStringLiteral("T.C. Kimlik No"), QStringLiteral("Doğum Tarihi"), QStringLiteral("Yaşı"),
                                  QStringLiteral("soyadi adi"), QStringLiteral("Şirket Adı"), QStringLiteral("Seç")},
                                 sIsaret, {sNo, sYas});
  secim().setSiralanabilirSonSutun(sSirket);
  t.setColHidden(sSoyadAd, true);
  // The tick is hidden so that the user cannot leave out a person; the filter alone decides who is
  // listed.
  t.setColHidden(sIsaret, true);
  t.setFormat(CellRange::column(sDogumTarihi), CellFormat::date());
  t.setLocked(CellRange::column(-1), true);
  // The filter is applied at this point, so a change made through filtre() shows only after the
  // grid has been read again.
  for (const BesKisileri::Kisi& k :
       BesKisileri::Kisiler(donem_, filtre_, QStringLiteral("Frm_BES_KontrolListesi:PersonelYukle"))) {
    const int r = secim().satirEkle();
    t.setText(r, sNo, QString::number(k.siraNo));
    t.setText(r, sAdSoyad, k.adSoyad());
    t.setText(r, sTcKimlikNo, k.tcKimlikNo);
    // An invalid date becomes an empty cell, so no made-up date reaches the print.
    t.setText(r, sDogumTarihi, k.dogumTarihi.isValid() ? k.dogumTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    t.setText(r, sYas, QString::number(k.yas));
    t.setText(r, sSoyadAd, k.soyadAd());
    t.setText(r, sSirket, k.sirketAdi);
  }
}

std::unique_ptr<rpt::Report> BesKontrolListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto r = std::make_unique<AR_BES_KontrolListesi>(*this);
  r->setIlerleme(&ilerleme, sNo, sAdSoyad);
  return r;
}

// ---- KrmBesListesi ----

KrmBesListesi::KrmBesListesi(const Donem& donem) : ListeMotoru(kKrmListesi, kIsaret), donem_(donem) {}
KrmBesListesi::~KrmBesListesi() = default;

void KrmBesListesi::personelleriOku() {
  Sheet& t = personel();
  Sheet::UpdateBatch toplu(t);
  // Four headings for the four values of KurumSutunlari, in that order.
  Bordrolar::SecimTablosuHazirla(
      t, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Grubu"), QStringLiteral("Seç")}, kIsaret,
      {kNo});
  secim().setSiralanabilirSonSutun(kIsaret);
  // Tells the shared loader which columns take number and name. satirlariHazirla and uyarilar read
  // the institutions back from the same kNo and kAd, so the three places have to agree.
  mvx::liste::KurumYukleme y;
  y.noSirali = true;
  y.noSutunu = kNo;
  y.adSutunu = kAd;
  mvx::liste::KurumlariYukle(donem_.SabitDb, secim(), y);
}

// Works on the period it is given, not on donem_, so that the same steps serve any institution.
// Messages are added to kisiHatalari_ without clearing it, as the calls of one run collect there.
void KrmBesListesi::kurumSatirlari(const Donem& kurum, Sheet& ara, ListeIlerleme& ilerleme) {
  // The caller uses one sheet for all institutions; without this the persons of the last
  // institution would be carried over again with the next one.
  ara.setMaxRows(0);
  // The sheet ends at bKurumAdi, column 13. bGrup, column 14, belongs to the print grid alone.
  ara.setMaxCols(bKurumAdi);
  const Kesintiler::Kaynaklar kaynaklar(kurum);
  // Read anew for each institution, from the database of its own period.
  QHash<int, QString> sirketler;
  for (const BesSirketleri::Sirket& s : BesSirketleri::Listele(kurum.SabitDb)) sirketler.insert(s.kodu, s.adi);
  const QList<SonucSatiri> kisiler =
      SonucSatirlari(kurum.BordroDb,
                     QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_BES_Sirketi > 0 AND Per_Ay = ? "
                                    "ORDER BY Per_Sira_No"),
                     {kurum.Ay});
  Para toplam;
  int sira = 0;
  for (const SonucSatiri& g : kisiler) {
    if (ilerleme.iptalIstendi()) return;
    const qint32 no = qint32(g.sayi(QStringLiteral("Per_Sira_No")));
    const QString ad = g.metin(QStringLiteral("Per_Ad")) + u' ' + g.metin(QStringLiteral("Per_Soyad"));
    ++sira;
    ilerleme.kisi(ListeIlerleme::metin(int(kisiler.size()), sira, QString::number(no), ad),
                  double(sira) / kisiler.size());
    Para kesinti;
    // A person who fails is noted under the institution's number and skipped before the total is
    // touched, so the total matches the rows written.
    try {
      kesinti = Kesinti(kaynaklar, no, secenekler_);
    } catch (const std::exception& e) {
      kisiHatalari_ << QStringLiteral("%1: %2").arg(kurum.KurumNo).arg(hataMetni(no, ad, e));
      continue;
    }
    // Tested before the addition, so a negative amount cannot lower the institution's total.
    if (!(kesinti > Para())) continue;
    toplam += kesinti;
    const int r = ara.appendRow();
    // Thirteen texts for the columns bNo to bKurumAdi, in the order of the enum. The total is the
    // running one up to this row: deductions of 100, 150 and 50 write 100, 250 and 300.
    ara.setTexts(r, bNo,
                 {QString::number(no), ad, g.metin(QStringLiteral("Per_Gorev")), QStringLiteral("1"),
                  g.metin(QStringLiteral("Per_Vergi_No")),
                  g.metin(QStringLiteral("Per_Soyad")) + u' ' + g.metin(QStringLiteral("Per_Ad")),
                  g.metin(QStringLiteral("Per_TcKimlikNo")), sirketler.value(int(g.sayi(QStringLiteral("Per_BES_Sirketi")))),
                  g.metin(QStringLiteral("Per_Saymanlik_Personel_Karti")), g.metin(QStringLiteral("Per_Sendika_Adi")),
                  kesinti.toRegionalText(2, false), toplam.toRegionalText(2, false), kurum.KurumAdi});
  }
}

void KrmBesListesi::satirlariHazirla(ListeIlerleme& ilerleme) {
  // Cleared here and not in kurumSatirlari, which runs once for each institution and would wipe
  // the messages of those before it.
  kisiHatalari_.clear();
  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  yazdirma.temizle();
  Sheet ara;
  // The loop hands the step below one period after another. Its result is kept in sonuc_, from
  // which uyarilar() later builds its texts.
  sonuc_ = dongu_.calistir(
      donem_, mvx::liste::KurumDongusu::isaretliKurumlar(secim(), kNo, kAd),
      [&](const Donem& kurum) {
        // The period comes as const, so a copy takes the month of this list; the person query in
        // kurumSatirlari filters by that month.
        Donem d = kurum;
        d.Ay = donem_.Ay;
        kurumSatirlari(d, ara, ilerleme);
        // Gives the first print row of this institution's block. With 0 or less there is no block,
        // and no total to clear.
        const int ilk = yazdirma.satirlariAktar(ara);
        if (ilk <= 0) return;
        // The institution's total stands on its last line only.
        const int son = yazdirma.satirSayisi();
        // The last row carries the full sum, since the totals are running ones. If the block takes
        // rows 5 to 7 with 100, 250 and 300, rows 5 and 6 are emptied and row 7 keeps 300. A block
        // of one row is left as it is.
        for (int r = ilk; r < son; ++r) yazdirma.yaz(r, bToplam, QString());
      },
      ilerleme);
}

std::unique_ptr<rpt::Report> KrmBesListesi::yazdir(int nusha, ListeIlerleme& ilerleme) {
  // Tested first, so that asking for no copy does not set off the reading of all institutions.
  if (nusha <= 0) return nullptr;
  const std::unique_ptr<rpt::Report> liste = calistir(ilerleme);
  // Covers both a run that gave no report and a report without pages.
  if (!liste || liste->document().count() == 0) return nullptr;
  // The copies go into a report of their own that takes over the title; it is committed once,
  // after the last copy has been added.
  auto toplu = std::make_unique<ArDigerListelerBos>(liste->title);
  mvx::liste::nushalariEkle(liste->document(), toplu->document(), nusha);
  toplu->document().commit();
  return toplu;
}

// Joins three sources in a fixed order: institutions skipped without a message, the loop's own
// messages, then the messages about single persons.
QStringList KrmBesListesi::uyarilar() const {
  QStringList l;
  // The loop's result gives skipped institutions by number only, so the names are taken from the
  // grid, whose rows count from 1.
  QHash<int, QString> adlar;
  for (int r = 1; r <= personel().maxRows(); ++r)
    adlar.insert(int(MGenel::NullToCurrency(personel().text(r, kNo)).wholePart()), personel().text(r, kAd));
  for (int no : sonuc_.atlanan) {
    bool hatali = false;
    // An institution that already has a message of its own is not reported a second time. The
    // colon belongs to the comparison: without it number 1 would also match a message that starts
    // with "12:".
    for (const QString& h : sonuc_.hatalar) hatali = hatali || h.startsWith(QString::number(no) + u':');
    if (!hatali)
      l << QStringLiteral("%1 - %2: bu yılın bordro veritabanı bulunamadı, kurum listeye alınmadı.")
               .arg(no)
               .arg(adlar.value(no));
  }
  l << sonuc_.hatalar;
  l << kisiHatalari_;
  return l;
}

std::unique_ptr<rpt::Report> KrmBesListesi::raporOlustur(ListeIlerleme& ilerleme) {
  auto r = std::make_unique<ArKrmBESListesi>(*this);
  // These are columns of the print grid, not of the institution grid, because the report runs over
  // persons.
  r->setIlerleme(&ilerleme, bNo, bAdSoyad);
  return r;
}

}  // namespace BesListeleri
