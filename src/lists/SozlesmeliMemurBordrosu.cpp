/*
 * Builds the monthly payroll grid of contracted civil servants and hands it to the report layout.
 * Persons are loaded into a selection sheet whose hidden columns carry their personal texts; for
 * the ticked ones, the result rows of the normal month, the partial month and the difference
 * periods are added into a single line of amounts. The header data must be read before the
 * amounts, since its allowance number decides which allowance columns are summed. The report comes
 * last, as it takes the grid, the header data and the person count that the preparation step left
 * in the object.
 */
#include "lists/SozlesmeliMemurBordrosu.h"

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "engine/SozlesmeliUcret.h"
#include "lists/ArSozlesmeliMemurMaasBordrosu.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"

#include <array>

namespace SozlesmeliMemur {

namespace {

// Positions in a result row read with memurSutunlari(). Both lists must keep the same order,
// because only the position ties an amount to its column. mrTazminat3 stands last, at 34, so
// allowance n is found at mrTazminat3 + n - 3: allowance 7 at 38.
enum MemurSonuc {
  mrKesinti, mrGelir, mrSozlesme, mrEkTutar, mrAile, mrCocuk, mrEmekliDevlet, mrYaslilikDevlet, mrSaglikDevlet,
  mrKisaVadeli, mrGiris, mrEkOdeme, mrSendikaYardimi, mrYillik, mrYillikAsg, mrAylik, mrAsgariGecim, mrGelirVergisi,
  mrDamgaVergisi, mrGvIst, mrDvIst, mrEmekliPersonel, mrYaslilikKisi, mrSaglikKisi, mrLojman, mrSendikaAidati,
  mrKefalet, mrIcra, mrBes, mrOyak, mrDisiplinCezasi, mrSilah, mrTedavi, mrNet, mrTazminat3
};
constexpr int kSonTazminat = 20;  // Per_Tazminat3 .. Per_Tazminat20 are read

const QStringList& memurSutunlari() {
  static const QStringList l = [] {
    QStringList s = {"Per_KESINTILERTOPLAMI", "Per_GELIRLERTOPLAMI", "Per_Sozlesme_Tutari", "Per_EkTutar",
                     "Per_AileYardimi", "Per_CocukYardimi", "Per_EmekliKesenekDevlet", "Per_YaslilikPrimiDevlet",
                     "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet", "Per_GirisArtisi", "Per_EkOdemeTutari",
                     "Per_SendikaYardimi", "Per_YillikGVmatrahi", "Per_AsgariVergiIstisnasi_Yillik", "Per_AylikGVmatrahi",
                     "Per_AsgariGecimIndirimi", "Per_GelirVergisi", "Per_DamgaVergisi", "Per_AsgariVergiIstisnasi_GV",
                     "Per_AsgariDamgaIstisnasi_DV", "Per_EmekliKesenekPersonel", "Per_YaslilikPrimiKisi",
                     "Per_SaglikPrimiKisi", "Per_LojmanKesintisi", "Per_SendikaAidati", "Per_Kefalet", "Per_Icra",
                     "Per_BireyselEmeklilikKesintisi", "Per_OYAKkesintisi", "Per_DisiplinCezasi", "Per_SilahKesintisi",
                     "Per_TedaviKesintisi", "Per_Net"};
    // Adds the allowance names 3 to 20 behind the 34 fixed names, 52 columns in all. The index
    // arithmetic from mrTazminat3 holds only while they come last and start at 3.
    for (int i = 3; i <= kSonTazminat; ++i) s << QStringLiteral("Per_Tazminat%1").arg(i);
    return s;
  }();
  return l;
}

// One person's amounts, indexed by the print grid's own column numbers. These start at 1, which is
// why the array has one place more than the grid has columns.
struct MemurSatiri {
  std::array<Para, bSutunSayisi + 1> t{};
  Para& operator[](int i) { return t[size_t(i)]; }
};

// Adds one result row into the person's line, so it is called once per usable row: normal month,
// partial month and each difference period. The row must not be null; hesapli() is asked first.
void memurEkle(MemurSatiri& s, const Para* r, int tazminatNo) {
  s[bSozlesme] += r[mrSozlesme];
  s[bEkTutar] += r[mrEkTutar];
  s[bAileCocuk] += r[mrAile] + r[mrCocuk];
  // A number from 6 to 20 prints that allowance alone, while the default of 1 leads to the sum of
  // 3 to 10. The upper limit keeps the index inside the row that was read.
  if (tazminatNo >= 6 && tazminatNo <= kSonTazminat) {
    s[bTazminat] += r[mrTazminat3 + tazminatNo - 3];
  } else {
    for (int i = 3; i <= 10; ++i) s[bTazminat] += r[mrTazminat3 + i - 3];
  }
  s[bDevletEmekli] += r[mrEmekliDevlet] + r[mrYaslilikDevlet];
  s[bDevletSaglik] += r[mrSaglikDevlet];
  s[bKisaVade] += r[mrKisaVadeli];
  s[bGirisArtisi] += r[mrGiris];
  s[bEkOdeme] += r[mrEkOdeme];
  s[bSendikaYardimi] += r[mrSendikaYardimi];
  s[bBrut] += r[mrGelir];
  // The two yearly figures are taken over, not added: the first row with a nonzero value sets
  // them. With 1000 in the month's row and 400 in a difference row the column shows 1000, so the
  // order in which the caller passes the rows matters.
  if (s[bYillikMatrah].isZero()) s[bYillikMatrah] = r[mrYillik];
  if (s[bYillikAsgIst].isZero()) s[bYillikAsgIst] = r[mrYillikAsg];
  s[bAylikMatrah] += r[mrAylik];
  s[bAsgariGecim] += r[mrAsgariGecim];
  s[bGelirVergisi] += r[mrGelirVergisi];
  s[bDamgaVergisi] += r[mrDamgaVergisi];
  s[bGvIstisna] += r[mrGvIst];
  s[bDvIstisna] += r[mrDvIst];
  s[bKisiEmekli] += r[mrEmekliPersonel] + r[mrYaslilikKisi];
  s[bKisiSaglik] += r[mrSaglikKisi];
  // Counted twice on the deduction side but once in bGirisArtisi: an increase of 50 gives 50 there
  // and 100 here.
  s[bGirisArtisiKesinti] += r[mrGiris] + r[mrGiris];
  s[bLojman] += r[mrLojman];
  s[bSendikaAidati] += r[mrSendikaAidati];
  s[bKefalet] += r[mrKefalet];
  s[bIcra] += r[mrIcra];
  s[bBes] += r[mrBes];
  // "Diğer" counts the surety too.
  s[bDiger] += r[mrOyak] + r[mrDisiplinCezasi] + r[mrKefalet] + r[mrSilah] + r[mrTedavi];
  // The totals come from the result row itself and are not summed from the columns above, so the
  // surety standing in two columns does not raise the deduction total.
  s[bKesintiToplami] += r[mrKesinti];
  s[bNet] += r[mrNet];
}

// A null pointer means there is no row to use, and it is tested before the amounts are touched.
// One positive figure is enough: deductions of 0 with a gross of 500 count.
bool hesapli(const Para* r) { return r && !(r[mrKesinti] <= Para() && r[mrGelir] <= Para()); }

}  // namespace

// Each kind brings its own leading blank and trailing plus: normal and difference pay give " Maaş
// + Fark +", and no choice gives an empty text.
QString Baslik(const Secenekler& s) {
  QString b;
  if (s.kaynak.maas) b += QStringLiteral(" Maaş +");
  if (s.kaynak.kistel) b += QStringLiteral(" Kistel +");
  if (s.kaynak.fark) b += QStringLiteral(" Fark +");
  return b;
}

// Every index other than 0 and 1 falls into the last class, so a text that is mapped to neither of
// them is shown as "Y.Öğrenim".
QString OgrenimSinifi(const QString& ogrenim) {
  switch (genelmodule::OgrenimDurumuIndex(ogrenim)) {
    case 0: return QStringLiteral("İlkÖğrenim");
    case 1: return QStringLiteral("Lise");
    default: return QStringLiteral("Y.Öğrenim");
  }
}

// A month without a Sabit_Bilgiler row leaves the coefficient, the office number and the ceiling
// empty instead of failing. Without a matching allowance the title and number keep the defaults of
// UstBilgi, and that number makes memurEkle() sum several columns.
UstBilgi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar, const QString& rutin) {
  UstBilgi u;
  u.ayAdi = Module_Ortak::AyAdiGetir(donem.Ay);
  u.yil = donem.CalismaYili;
  u.kurumAdi = donem.KurumAdi;
  u.onaylar = onaylar;
  try {
    if (const std::optional<SonucSatiri> s =
            SonucSatiriBul(donem.BordroDb, QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay})) {
      u.maasKatsayisi =
          mvx::text::formatNumber(MGenel::NullToDouble(s->deger(QStringLiteral("Sb_Maas_Katsayisi"))), u"0.000000");
      u.saymanlikKurumNo = s->metin(QStringLiteral("Sb_Saymanlik_Kurum_No"));
      u.sozlesmeTavani = Listeler::TutarMetni(s->tutar(QStringLiteral("Sb_Sozlesme_Tavani")));
    }
    // The allowance printed: the last of the month's allowances from 6 on whose name begins with
    // "Giyim" or "Elbise".
    for (mvx::db::Cursor c = donem.BordroDb.query(
             QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri WHERE Sb_Taz_Sira > 5 "
                            "AND Sb_Ay = ? ORDER BY Sb_Taz_Sira"),
             {donem.Ay});
         c.next();) {
      const QString ad = MGenel::NullToTrimmedString(c.value(1));
      // The loop does not stop at a match, so a later one overwrites the earlier: with matches at
      // 7 and 9 the title and number of 9 stay. Both are set together, to keep the heading and the
      // summed column in agreement.
      if (ad.startsWith(QLatin1String("Giyim")) || ad.startsWith(QLatin1String("Elbise"))) {
        u.tazminatBasligi = ad;
        u.tazminatNo = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
      }
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
  return u;
}

SozlesmeliMemurListesi::SozlesmeliMemurListesi(const Donem& donem) : ListeMotoru(kOnayAdi, sIsaret), donem_(donem) {}

SozlesmeliMemurListesi::~SozlesmeliMemurListesi() = default;

void SozlesmeliMemurListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(
      t,
      {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"), QStringLiteral("Görevi"),
       QStringLiteral("Grup"), QStringLiteral("Per No"), QStringLiteral("Vergi No"), QStringLiteral("Soyadı"),
       QStringLiteral("Görev Yeri"), QStringLiteral("Öğrenim"), QStringLiteral("Rapor gün"), QStringLiteral("Kimlik No"),
       QStringLiteral("Vergi No"), QStringLiteral("Ssk No"), QString(), QStringLiteral("Dr/Kd"), QStringLiteral("M.Hal"),
       QStringLiteral("Kıd. Yılı")},
      sIsaret, {sNo, sNoSayi, sRaporGun, sKidemYili});
  // Hidden but filled: satirlariHazirla() takes the tax number, identity number, grade, marital
  // status, service years and group from these columns and does not read the personnel table
  // again.
  for (int sutun = sGrup; sutun <= sKidemYili; ++sutun) t.setColHidden(sutun, true);
  try {
    // The grade the month was paid at.
    const QHash<qint32, SonucSatiri> hesaplar = Bordrolar::GostergeSatirlari(donem_.BordroDb, donem_.Ay, true, true);
    for (const SonucSatiri& g : SonucSatirlari(
             donem_.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
             {donem_.Ay})) {
      const Para tur = g.tutar(QStringLiteral("PER_UCRETLI"));
      if (tur != Para(8) && tur != Para(4)) continue;
      const int r = secim().satirEkle(true);
      const QString ad = g.metin(QStringLiteral("Per_Ad")), soyad = g.metin(QStringLiteral("Per_Soyad"));
      const QString no = QString::number(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers());
      t.setText(r, sNo, no);
      t.setText(r, sAdSoyad, ad + u' ' + soyad);
      t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
      t.setText(r, sNoSayi, no);
      t.setText(r, sVergiNo, g.metin(QStringLiteral("Per_Vergi_No")));
      t.setText(r, sSoyadAd, soyad + u' ' + ad);
      t.setText(r, sGorevYeri, g.metin(QStringLiteral("Per_Gorev_Yeri_Okul")));
      t.setText(r, sOgrenim, OgrenimSinifi(g.metin(QStringLiteral("Per_OgrenimDurumu"))));
      t.setText(r, sRaporGun, mvx::text::formatGeneral(g.tutar(QStringLiteral("Per_Bu_Ay_Rapor_Gun"))));
      t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TckimlikNo")));
      t.setText(r, sVergiNo2, g.metin(QStringLiteral("Per_Vergi_No")));
      t.setText(r, sSskNo, g.metin(QStringLiteral("Per_SSK_Sicil_No")));
      // A person may have no indicator row for the month; he is then passed on with nullopt and
      // only his personnel record to go by.
      const auto hesap = hesaplar.constFind(qint32(g.sayi(QStringLiteral("Per_Sira_No"))));
      const Bordrolar::BasilanGostergeler bg = Bordrolar::Gostergeler(
          g, hesap == hesaplar.cend() ? std::nullopt : std::optional<SonucSatiri>(hesap.value()));
      t.setText(r, sDereceKademe, bg.dereceli() ? bg.derece + QStringLiteral(" / ") + bg.kademe : QString());
      t.setText(r, sMedeniHal, g.metin(QStringLiteral("Per_MedeniHal")));
      t.setText(r, sKidemYili, g.metin(QStringLiteral("Per_KidemYili")));
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:Personel_Yukle_Ucretli"));
  }
}

// An empty text means the date passed the check; otherwise the text is the message.
QString SozlesmeliMemurListesi::denetle() const {
  return Listeler::TarihHatasi(secenekler_.tarih, QStringLiteral("Bordro Tarihi")).value_or(QString());
}

void SozlesmeliMemurListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  // The object can be prepared more than once, so warnings and the person count start afresh. ust_
  // is read here because the allowance number in it is needed for every row added below.
  uyarilar_.clear();
  sayilan_ = 0;
  ust_ = UstBilgileriOku(donem_, onaylar(), QStringLiteral("ArSozlesmeliMemurMaasBordrosu:General(ReadStables)"));
  // The form's group column: a number that changes after every 26 ticked rows.
  mvx::liste::grupSutunuNumarala(personel(), sIsaret, sGrup, 26);

  const Kesintiler::KaynakSecimi& k = secenekler_.kaynak;
  const int ay = donem_.Ay;
  // Normal months and difference periods share one table, period n being stored under month 12 +
  // n: month 5 with periods 1 and 2 reads 5, 13 and 14.
  QList<int> maasAylari;
  if (k.maas) maasAylari << ay;
  if (k.fark)
    for (int n : k.farkNolari) maasAylari << 12 + n;
  Listeler::SonucTablosu maas, kistel;
  // The two tables are read in separate blocks, so a failure in one becomes a warning and the
  // other can still supply amounts.
  try {
    if (!maasAylari.isEmpty())
      maas = Listeler::SonucTablosu(donem_.BordroDb, QStringLiteral("Personel_Aylik_Hesap"), maasAylari, memurSutunlari());
  } catch (const std::exception& e) {
    uyarilar_ << HataMetni(e);
  }
  try {
    if (k.kistel) kistel = Listeler::SonucTablosu(donem_.BordroDb, QStringLiteral("Personel_Kistel"), {ay}, memurSutunlari());
  } catch (const std::exception& e) {
    uyarilar_ << HataMetni(e);
  }

  mvx::grid::Sheet& b = bilgi();
  b.setMaxRows(0);
  b.setMaxCols(bSutunSayisi);
  const mvx::grid::Sheet& p = personel();
  const QList<int> satirlar = secim().isaretliSatirlar();
  const int toplam = int(satirlar.size());
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    // Counted before the person can be skipped, so the progress share reaches 1 at the last ticked
    // row even when some give no line.
    ++sira;
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, sira, p.text(satir, sNo), p.text(satir, sAdSoyad)),
                  double(sira) / toplam);
    const qint32 no = qint32(MGenel::NullToCurrency(p.text(satir, sNo)).toLongBankers());
    MemurSatiri l;
    bool ayVar = false, farkVar = false;
    auto kullan = [&](const Para* r, bool& var) {
      if (!hesapli(r)) return;
      memurEkle(l, r, ust_.tazminatNo);
      var = true;
    };
    // The month's own rows go first, so that their yearly figures are the ones memurEkle() keeps;
    // the difference periods can fill these only where they are still zero.
    if (k.maas) kullan(maas.satir(no, ay), ayVar);
    if (k.kistel) kullan(kistel.satir(no, ay), ayVar);
    if (k.fark)
      for (int n : k.farkNolari) kullan(maas.satir(no, 12 + n), farkVar);
    if (!ayVar && !farkVar) continue;
    const int r = b.appendRow();
    // The row number counts the persons paid in the month itself.
    b.setText(r, bSira, ayVar ? QString::number(++sayilan_) : QString());
    b.setText(r, bTcKimlikNo, p.text(satir, sTcKimlikNo));
    b.setText(r, bVergiNo, p.text(satir, sVergiNo2));
    b.setText(r, bAdSoyad, p.text(satir, sAdSoyad));
    b.setText(r, bGorev, p.text(satir, sGorev));
    b.setText(r, bMedeniHal, p.text(satir, sMedeniHal));
    b.setText(r, bDereceKademe, p.text(satir, sDereceKademe));
    b.setText(r, bKidemYili, p.text(satir, sKidemYili));
    b.setText(r, bGrup, p.text(satir, sGrup));
    // The amount columns lie together from bSozlesme up to bNet, and the line uses the same
    // numbers as the sheet. A new amount column must stay inside this range to be written.
    for (int sutun = bSozlesme; sutun < bGrup; ++sutun) b.setText(r, sutun, mvx::text::formatGeneral(l[sutun]));
  }
}

// Needs satirlariHazirla() to have run, since the grid, ust_ and sayilan_ are filled there.
std::unique_ptr<rpt::Report> SozlesmeliMemurListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  QString baslik = Baslik(secenekler_);
  return std::make_unique<ArSozlesmeliMemurMaasBordrosu>(bilgi(), ust_, Listeler::SonArtiyiAt(baslik), secenekler_.tarih,
                                                         sayilan_);
}

}  // namespace SozlesmeliMemur
