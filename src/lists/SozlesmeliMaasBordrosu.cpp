/*
 * Builds the monthly payroll lines of one kind of contract staff and hands them to the printed
 * layout. personelleriOku fills a selection grid from the month's persons, with hidden columns
 * carrying the details the payroll needs later. satirlariHazirla then reads the result tables of
 * the chosen pay kinds, adds each ticked person's rows into one Satir, writes that to the print
 * grid and settles the premium rates in ust_. raporOlustur passes the grid and ust_ to the layout,
 * so it depends on satirlariHazirla having run first. The remaining functions supply titles and
 * the header data of the month.
 */
#include "lists/SozlesmeliMaasBordrosu.h"

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/MotorOkuyuculari.h"
#include "lists/ArSozlesmeliMaasBordrosu.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "personnel/PersonelListesi.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"

#include <array>

namespace SozlesmeliBordro {

namespace {

// The result columns the payroll reads, in the order of the enum below.
#define SONUC_SUTUNLARI(X)                                                                                     \
  X(Kesinti, "Per_KESINTILERTOPLAMI") X(Gelir, "Per_GELIRLERTOPLAMI") X(SskGun, "Per_SskGun")                 \
  X(Sozlesme, "Per_Sozlesme_Tutari") X(CocukYardimi, "Per_CocukYardimi") X(AileYardimi, "Per_AileYardimi")     \
  X(EkOdeme, "Per_EkOdemeTutari") X(SendikaYardimi, "Per_SendikaYardimi")                                     \
  X(EmekliDevlet, "Per_EmekliKesenekDevlet") X(YaslilikDevlet, "Per_YaslilikPrimiDevlet")                     \
  X(SaglikDevlet, "Per_SaglikPrimiDevlet") X(KisaVadeliDevlet, "Per_KisaVadeliDevlet")                        \
  X(TazminatDevlet, "Per_TazminatDevlet") X(DilTazminati, "Per_DilTazminati") X(EmekliMatrah, "Per_Emekli_Matrah") \
  X(DamgaMatrahi, "Per_DamgaVergisiMatrahi") X(IlaveOdeme, "Per_IlaveOdeme")                                  \
  X(EmekliPersonel, "Per_EmekliKesenekPersonel") X(YaslilikKisi, "Per_YaslilikPrimiKisi")                     \
  X(SaglikKisi, "Per_SaglikPrimiKisi") X(TazminatPersonel, "Per_TazminatPersonel")                            \
  X(YillikMatrah, "Per_YillikGVmatrahi") X(YillikAsgIst, "Per_AsgariVergiIstisnasi_Yillik")                   \
  X(AylikMatrah, "Per_AylikGVmatrahi") X(GelirVergisi, "Per_GelirVergisi") X(VergiIadesi, "Per_VergiIadesi")   \
  X(VergiIadesiDamga, "Per_VergiIadesi_DamgaVergisi") X(AsgariDamgaDV, "Per_AsgariDamgaIstisnasi_DV")          \
  X(AsgariVergiGV, "Per_AsgariVergiIstisnasi_GV") X(Ilksan, "Per_Ilksan") X(IlksanIkraz, "Per_IlksanIkraz")    \
  X(BireyselEmeklilik, "Per_Bireysel_Emeklilik") X(Sakatlik, "Per_Sakatlik") X(AskerlikInd, "Per_Askerlik_Ind") \
  X(OzelSigorta, "Per_OzelSigorta") X(DamgaVergisi, "Per_DamgaVergisi") X(Lojman, "Per_LojmanKesintisi")        \
  X(Icra, "Per_Icra") X(Nafaka, "Per_Nafaka") X(Disiplin, "Per_disiplincezasi")                               \
  X(SendikaAidati, "Per_SendikaAidati") X(Bes, "Per_BireyselEmeklilikKesintisi") X(Net, "Per_Net")

// One macro list yields both the enum and the column names, so index and column can't drift apart:
// a new result column is added once, in SONUC_SUTUNLARI. Expanding with SUTUN_ADI puts an r before
// each name (Net becomes rNet), and rSayi, coming last, equals the number of columns.
#define SUTUN_ADI(ad, sutun) r##ad,
enum Sonuc { SONUC_SUTUNLARI(SUTUN_ADI) rSayi };
#undef SUTUN_ADI

// The names are expanded in the same order as enum Sonuc, which lets kaynakEkle index a result row
// directly with the r constants. The list is built on the first call and shared afterwards.
const QStringList& sonucSutunlari() {
#define SUTUN_METNI(ad, sutun) QStringLiteral(sutun),
  static const QStringList l = {SONUC_SUTUNLARI(SUTUN_METNI)};
#undef SUTUN_METNI
  return l;
}

// The overtime row's columns (Personel_FazlaMesai, person in Per_No).
enum Mesai { mUcret, mYaslilikDevlet, mSaglikDevlet, mKisaVadeliDevlet, mTahakkuk, mYaslilikKisi, mSaglikKisi,
             mMatrah, mGelirVergisi, mDamgaVergisi, mKesinti, mNet };
// Unlike the result columns, this list and enum Mesai are kept in step by hand. Inserting or
// moving a name in one of them alone makes mesaiEkle add the wrong amounts without any error.
const QStringList& mesaiSutunlari() {
  static const QStringList l = {QStringLiteral("toplamUcret"),       QStringLiteral("YaslilikPrimiDevlet"),
                                QStringLiteral("SaglikPrimiDevlet"), QStringLiteral("KisaVadeliDevlet"),
                                QStringLiteral("tahToplami"),        QStringLiteral("YaslilikPrimiKisi"),
                                QStringLiteral("SaglikPrimiKisi"),   QStringLiteral("vergiMatrahi"),
                                QStringLiteral("gelirVergisi"),      QStringLiteral("damgaVergisi"),
                                QStringLiteral("toplamKesinti"),     QStringLiteral("eleGecen")};
  return l;
}

// One person's payroll line while the pay kinds are added into it.
struct Satir {
  // Indexed directly by the 1-based Bilgi columns, hence the extra element; index 0 stays unused.
  // The value initialisation matters because the amounts are accumulated with +=.
  std::array<Para, bSutunSayisi + 1> t{};
  // Tells a person with no usable row from one whose used rows are all zero: the first is left off
  // the payroll, the second is printed.
  bool var = false;
  Para& operator[](int sutun) { return t[size_t(sutun)]; }
};

// Adds a used result row of a pay kind into the line.
void kaynakEkle(Satir& s, const Para* r, int yil) {
  // Assigned, not added: the day count of the last row used wins. With 30 days on the normal month
  // and 12 on a partial month read after it, the line shows 12.
  s[bSgkGun] = r[rSskGun];
  s[bSozlesme] += r[rSozlesme];
  s[bCocukYardimi] += r[rCocukYardimi];
  s[bAileYardimi] += r[rAileYardimi];
  s[bEkOdeme] += r[rEkOdeme];
  s[bSendikaYardimi] += r[rSendikaYardimi];
  // The employer's pension share and old-age premium go into one printed column; the person's two
  // shares are joined the same way in bKisiEmekli.
  s[bDevletEmekli] += r[rEmekliDevlet] + r[rYaslilikDevlet];
  s[bDevletSaglik] += r[rSaglikDevlet];
  s[bDevletKisaVade] += r[rKisaVadeliDevlet];
  s[bDevletIssizlik] += r[rTazminatDevlet];
  s[bDilTazminati] += r[rDilTazminati];
  s[bTahakkuk] += r[rGelir];
  s[bSskMatrahi] += r[rEmekliMatrah];
  s[bDamgaMatrahi] += r[rDamgaMatrahi];
  s[bIlaveOdeme] += r[rIlaveOdeme];
  s[bKisiEmekli] += r[rEmekliPersonel] + r[rYaslilikKisi];
  s[bKisiSaglik] += r[rSaglikKisi];
  s[bKisiIssizlik] += r[rTazminatPersonel];
  // A yearly base is already cumulative, so adding it per pay kind would count it repeatedly. The
  // first non-zero value is kept: rows with 0, 5000 and 7000 leave 5000. The order in which
  // satirlariHazirla passes the rows therefore decides which one is shown.
  if (s[bYillikMatrah].isZero()) s[bYillikMatrah] = r[rYillikMatrah];
  s[bYillikAsgIst] += r[rYillikAsgIst];
  s[bAylikMatrah] += r[rAylikMatrah];
  s[bGelirVergisi] += r[rGelirVergisi];
  // The exemption columns show the last row read.
  if (yil < 2022) {
    // Before 2022 the column is the tax refund less its stamp duty. A refund of 100 with 10 stamp
    // duty gives 90.
    s[bAsgariDamga] = r[rVergiIadesi] - r[rVergiIadesiDamga];
    // Uses the income tax accumulated so far in the line, not just this row's, so it must stay
    // after the addition to bGelirVergisi. With 90 from the step above and 300 of accumulated tax
    // it gives 390.
    s[bAsgariVergi] = s[bAsgariDamga] + s[bGelirVergisi];
  } else {
    // From 2022 on, the two exemptions come straight from their own result columns.
    s[bAsgariDamga] = r[rAsgariDamgaDV];
    s[bAsgariVergi] = r[rAsgariVergiGV];
  }
  // Dues and loan instalments share one column.
  s[bIlksan] += r[rIlksan] + r[rIlksanIkraz];
  // Four separate deductions are printed as a single sum; the individual amounts can't be
  // recovered from the print grid.
  s[bIndirimler] += r[rBireyselEmeklilik] + r[rSakatlik] + r[rAskerlikInd] + r[rOzelSigorta];
  s[bDamgaVergisi] += r[rDamgaVergisi];
  s[bLojman] += r[rLojman];
  s[bIcra] += r[rIcra];
  s[bNafaka] += r[rNafaka];
  s[bDisiplin] += r[rDisiplin];
  s[bSendikaAidati] += r[rSendikaAidati];
  s[bBes] += r[rBes];
  s[bKesintiToplami] += r[rKesinti];
  s[bNet] += r[rNet];
  // Set even when the row's amounts are all zero, so a row admitted through hesabiOlmayanlar still
  // gets its line.
  s.var = true;
}

// Adds an overtime row, in mesaiSutunlari order, on top of whatever the line holds. The gross
// overtime pay counts as contract pay and also as social security and stamp duty base. Day count,
// yearly base and exemptions are not touched, so a person with overtime alone shows 0 there.
void mesaiEkle(Satir& s, const Para* m) {
  s[bSozlesme] += m[mUcret];
  s[bDevletEmekli] += m[mYaslilikDevlet];
  s[bDevletSaglik] += m[mSaglikDevlet];
  s[bDevletKisaVade] += m[mKisaVadeliDevlet];
  s[bTahakkuk] += m[mTahakkuk];
  s[bSskMatrahi] += m[mUcret];
  s[bDamgaMatrahi] += m[mUcret];
  s[bKisiEmekli] += m[mYaslilikKisi];
  s[bKisiSaglik] += m[mSaglikKisi];
  s[bAylikMatrah] += m[mMatrah];
  s[bGelirVergisi] += m[mGelirVergisi];
  s[bDamgaVergisi] += m[mDamgaVergisi];
  s[bKesintiToplami] += m[mKesinti];
  s[bNet] += m[mNet];
  s.var = true;
}

QString genelMetin(const Para& p) { return mvx::text::formatGeneral(p); }

}  // namespace

// An unknown kind gives a null string here and in the two functions below, not an error.
QString FormBasligi(int tur) {
  switch (tur) {
    case kGecici: return QStringLiteral("SÖZLEŞMELİ (GEÇİCİ SSK)");
    case k4B: return QStringLiteral("SÖZLEŞMELİ (657 4/B)");
    case kIskur: return QStringLiteral("İŞKUR GEÇİCİ PERSONEL");
    default: return {};
  }
}

QString BelgeBasligi(int tur) {
  switch (tur) {
    case kGecici: return QStringLiteral("GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU");
    case k4B: return QStringLiteral("SÖZLEŞMELİ MAAŞ BORDROSU (657-4/B)");
    case kIskur: return QStringLiteral("GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU (İŞKUR)");
    default: return {};
  }
}

QString CalisanTuru(int tur) {
  switch (tur) {
    case kGecici: return QStringLiteral("geçici personel");
    case k4B: return QStringLiteral("657 sayılı Kanunun 4/B maddesine göre sözleşmeli personel");
    case kIskur: return QStringLiteral("İŞKUR aracılığıyla geçici personel");
    default: return {};
  }
}

// Each chosen kind appends its name with a trailing "+", and the last one is cut off: normal and
// difference give "(Maaş+Fark)". The overtime condition matches mesaiVar in satirlariHazirla;
// change both together, or the title will name pay that was not added.
QString Baslik(int tur, const Secenekler& s) {
  QString kisimlar;
  if (s.kaynak.maas) kisimlar += QStringLiteral("Maaş+");
  if (s.kaynak.kistel) kisimlar += QStringLiteral("Kistel+");
  if (s.kaynak.fark) kisimlar += QStringLiteral("Fark+");
  if (s.fazlaMesai && tur == kGecici) kisimlar += QStringLiteral("Fazla Mesai+");
  return BelgeBasligi(tur) + QStringLiteral(" (") + Listeler::SonArtiyiAt(kisimlar) + u')';
}

// True when the person's flag agrees with the chosen group, so each person is ticked under exactly
// one of the two settings.
bool IskurIsareti(bool toplumYararina, bool typc) { return toplumYararina ? typc : !typc; }

// The month name, year, institution and approval texts come from the arguments and are set before
// the database is touched. The rest comes from the month's Sabit_Bilgiler row.
UstBilgi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar, const QString& rutin) {
  UstBilgi u;
  u.ayAdi = Module_Ortak::AyAdiGetir(donem.Ay);
  u.yil = donem.CalismaYili;
  u.kurumAdi = donem.KurumAdi;
  u.onaylar = onaylar;
  try {
    const std::optional<SonucSatiri> s =
        SonucSatiriBul(donem.BordroDb, QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
    // A month without a settings row is not an error: the caller gets the fields filled above, and
    // the others keep their defaults, with sgkMatrahtanHesapla false.
    if (!s) return u;
    u.maasKatsayisi = mvx::text::formatNumber(MGenel::NullToDouble(s->deger(QStringLiteral("Sb_Maas_Katsayisi"))),
                                              u"0.000000");
    u.kurumSskNo = s->metin(QStringLiteral("Sb_SSK_Isyeri_Sicil_No"));
    u.gosterge1 = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge1"));
    u.gosterge2 = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge2"));
    u.gosterge3 = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge3"));
    u.sgkMatrahtanHesapla = MGenel::NullToBoolean(s->deger(QStringLiteral("Sb_SGKMatrahtanHesapla")));
    u.sozlesmeTutari4B = s->tutar(QStringLiteral("Sb_SozlesmeTutari4B"));
    u.sozlesmeTavani = s->tutar(QStringLiteral("Sb_Sozlesme_Tavani"));
    u.saymanlikKurumNo = s->metin(QStringLiteral("Sb_Saymanlik_Kurum_No"));
  } catch (const std::exception& e) {
    // Renamed to the caller's routine, so the message points to the list that asked for the data.
    throw IsHatasinaCevir(e, rutin);
  }
  return u;
}

// sIsaret tells the base class which grid column holds the tick.
SozlesmeliMaasListesi::SozlesmeliMaasListesi(const Donem& donem, int tur)
    : ListeMotoru(kFormAdi, sIsaret), donem_(donem), tur_(tur) {}

SozlesmeliMaasListesi::~SozlesmeliMaasListesi() = default;

void SozlesmeliMaasListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(
      t,
      {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç"), QStringLiteral("Branşı"),
       QStringLiteral("Grup"), QStringLiteral("Per No"), QStringLiteral("Kart No"), QStringLiteral("Soyadı"),
       QStringLiteral("Görev Yeri"), QStringLiteral("Öğrenim"), QStringLiteral("Rapor gün"), QStringLiteral("Kimlik No"),
       QStringLiteral("Vergi No"), QStringLiteral("Ssk No"), QString(), QStringLiteral("0-6 Ç.S"),
       QStringLiteral("7-18 Ç.S"), QStringLiteral("0-6 Ç.S Engelli"), QStringLiteral("7-18 Ç.S engelli")},
      sIsaret, {sNo, sNoSayi, sRaporGun, sCocuk06, sCocuk718, sCocuk06E, sCocuk718E});
  // The grid shows only number, name, tick and duty. The hidden columns must still be filled,
  // because satirlariHazirla reads its personal details from them and not from the database.
  for (int sutun = sGrup; sutun <= sCocuk718E; ++sutun) t.setColHidden(sutun, true);
  try {
    const bool ayrilanlarGizli = donem_.GenelParametreler && donem_.GenelParametreler->ISTEN_AYRILANLAR_GOZUKMESIN;
    // The boundary date stays invalid when leavers are not hidden; it is read only behind the same
    // flag.
    const QDate sinir = ayrilanlarGizli ? Personel::AyrilanlarSinirTarihi(donem_) : QDate();
    // The children the month's allowance paid for.
    const QHash<qint32, Bordrolar::OdenenCocukSayilari> cocuklar = Bordrolar::OdenenCocuklar(donem_, donem_.Ay);
    // Rows enter the grid by Per_Sira_No, which sets the order of the list. The kind is filtered
    // in the loop, not in the query.
    for (const SonucSatiri& g : SonucSatirlari(
             donem_.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
             {donem_.Ay})) {
      if (g.tutar(QStringLiteral("PER_UCRETLI")) != Para(tur_)) continue;
      if (ayrilanlarGizli &&
          Personel::AyrilmisMi(g.metin(QStringLiteral("Per_Kadro_Durumu")),
                               mvx::common::degerTarih(g.deger(QStringLiteral("Per_Islem_Tarihi"))).value_or(QDate()),
                               sinir))
        continue;
      // Everyone starts ticked unless the frame is on and the kind is 10 or 11.
      bool isaret = true;
      if (secenekler_.iskurCercevesi && (tur_ == k4B || tur_ == kIskur))
        isaret = IskurIsareti(secenekler_.toplumYararina, MGenel::NullToBoolean(g.deger(QStringLiteral("Per_TYPC"))));
      const int r = secim().satirEkle(isaret);
      const QString ad = g.metin(QStringLiteral("Per_Ad")), soyad = g.metin(QStringLiteral("Per_Soyad"));
      // satirlariHazirla parses this text back into the key for finding the person's result rows,
      // so it must remain a plain whole number.
      const QString no = QString::number(g.tutar(QStringLiteral("Per_Sira_No")).toLongBankers());
      t.setText(r, sNo, no);
      t.setText(r, sAdSoyad, ad + u' ' + soyad);
      t.setText(r, sGorev, g.metin(QStringLiteral("Per_Gorev")));
      t.setText(r, sNoSayi, no);
      t.setText(r, sKartNo, g.metin(QStringLiteral("Per_Vergi_No")));
      t.setText(r, sSoyadAd, soyad + u' ' + ad);
      t.setText(r, sGorevYeri, g.metin(QStringLiteral("Per_Gorev_Yeri_Okul")));
      t.setText(r, sOgrenim, g.metin(QStringLiteral("Per_OgrenimDurumu")));
      // Ordinary and medical board report days are added: 2 and 3 give 5. This sum later decides
      // whether a row without calculation may be printed.
      t.setText(r, sRaporGun, genelMetin(g.tutar(QStringLiteral("Per_Bu_Ay_Rapor_Gun")) +
                                         g.tutar(QStringLiteral("Per_Heyet_Rapor_Gun"))));
      t.setText(r, sTcKimlikNo, g.metin(QStringLiteral("Per_TckimlikNo")));
      t.setText(r, sVergiNo, g.metin(QStringLiteral("Per_Vergi_No")));
      t.setText(r, sSskNo, g.metin(QStringLiteral("Per_SSK_Sicil_No")));
      // A person missing from the hash gets a default-constructed record.
      const Bordrolar::OdenenCocukSayilari c = cocuklar.value(qint32(g.sayi(QStringLiteral("Per_Sira_No"))));
      t.setText(r, sCocuk06, QString::number(c.alti));
      t.setText(r, sCocuk718, QString::number(c.yedi));
      t.setText(r, sCocuk06E, QString::number(c.engelliAlti));
      t.setText(r, sCocuk718E, QString::number(c.engelliYedi));
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:Personel_Yukle_Ucretli"));
  }
}

// The payroll date is the one option checked; an empty string means there is no objection.
QString SozlesmeliMaasListesi::denetle() const {
  return Listeler::TarihHatasi(secenekler_.tarih, QStringLiteral("Bordro Tarihi")).value_or(QString());
}

void SozlesmeliMaasListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  uyarilar_.clear();
  // Reading the header anew on each run also restores sgkMatrahtanHesapla, which the end of this
  // method may have switched off in the previous one.
  ust_ = UstBilgileriOku(donem_, onaylar(), QStringLiteral("ArSozlesmeliMaasBordrosu:General(ReadStables)"));
  // The form's group column: a number that changes after every ten ticked rows.
  mvx::liste::grupSutunuNumarala(personel(), sIsaret, sGrup, 10);

  const Secenekler& s = secenekler_;
  const Kesintiler::KaynakSecimi& k = s.kaynak;
  const int ay = donem_.Ay;
  // Normal month and difference periods live in the same table under different month indexes, so
  // one list serves both. March with differences 1 and 2 gives 3, 13, 14.
  QList<int> maasAylari;
  if (k.maas) maasAylari << ay;
  if (k.fark)
    for (int n : k.farkNolari) maasAylari << 12 + n;
  Listeler::SonucTablosu maas, kistel, mesai;
  // A failed read adds a warning and leaves the target table as it was constructed, so the other
  // sources can still be listed.
  auto oku = [&](Listeler::SonucTablosu& hedef, const QString& tablo, const QList<int>& aylar, const QStringList& sutunlar,
                 const QString& kisiSutunu) {
    try {
      Listeler::SonucTablosu::Ayarlar a;
      a.kisiSutunu = kisiSutunu;
      hedef = Listeler::SonucTablosu(donem_.BordroDb, tablo, aylar, sutunlar, a);
    } catch (const std::exception& e) {
      uyarilar_ << Listeler::OkumaHatasi(tablo, e);
    }
  };
  if (!maasAylari.isEmpty())
    oku(maas, QStringLiteral("Personel_Aylik_Hesap"), maasAylari, sonucSutunlari(), QStringLiteral("Per_Sira_No"));
  if (k.kistel) oku(kistel, QStringLiteral("Personel_Kistel"), {ay}, sonucSutunlari(), QStringLiteral("Per_Sira_No"));
  const bool mesaiVar = s.fazlaMesai && tur_ == kGecici;
  if (mesaiVar) oku(mesai, QStringLiteral("Personel_FazlaMesai"), {ay}, mesaiSutunlari(), QStringLiteral("Per_No"));

  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, 9);
  yazdirma.temizle();
  const mvx::grid::Sheet& p = personel();
  const QList<int> satirlar = secim().isaretliSatirlar();
  const int toplam = int(satirlar.size());
  const int yil = donem_.yil();
  int sira = 0, basilan = 0;
  QList<int> basilanlar;  // the persons printed: whose rows' rates the premium totals take
  for (int satir : satirlar) {
    // A cancel leaves at once: rows already written stay in the print grid and the premium rates
    // are not read.
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    // The division is sound because the loop body runs only when there is at least one ticked row.
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, sira, p.text(satir, sNo), p.text(satir, sAdSoyad)),
                  double(sira) / toplam);
    const qint32 no = qint32(MGenel::NullToCurrency(p.text(satir, sNo)).toLongBankers());
    const Para raporGun = MGenel::NullToCurrency(p.text(satir, sRaporGun));
    Satir l;
    // A row without calculation is used only for a person with report days when asked.
    auto kullan = [&](const Para* r) {
      if (!r) return;
      // One positive amount, deductions or earnings, is enough to use the row. With both at 0 it
      // passes only if hesabiOlmayanlar is set and there is at least one report day.
      if (r[rKesinti] <= Para() && r[rGelir] <= Para() && !(s.hesabiOlmayanlar && raporGun >= Para(1))) return;
      kaynakEkle(l, r, yil);
    };
    // The order normal, partial, difference is significant: kaynakEkle keeps the first non-zero
    // yearly base but the last day count and exemptions. Reordering these calls changes the
    // printed figures.
    if (k.maas) kullan(maas.satir(no, ay));
    if (k.kistel) kullan(kistel.satir(no, ay));
    if (k.fark)
      for (int n : k.farkNolari) kullan(maas.satir(no, 12 + n));
    // Overtime rows need a positive deduction or accrual; the option for persons without
    // calculation does not apply to them.
    if (mesaiVar)
      if (const Para* m = mesai.satir(no, ay); m && !(m[mKesinti] <= Para() && m[mTahakkuk] <= Para())) mesaiEkle(l, m);
    // Skipping before satirEkle and the counter keeps the printed numbers consecutive: if the
    // second of three persons has nothing, the third is printed as 2.
    if (!l.var) continue;
    basilanlar << no;

    yazdirma.satirEkle();
    yazdirma.yaz(bSira, QString::number(++basilan));
    yazdirma.yaz(bTcKimlikNo, p.text(satir, sTcKimlikNo));
    yazdirma.yaz(bSskNo, p.text(satir, sSskNo));
    yazdirma.yaz(bVergiNo, p.text(satir, sVergiNo));
    yazdirma.yaz(bAdSoyad, p.text(satir, sAdSoyad));
    yazdirma.yaz(bBrans, p.text(satir, sGorev));
    yazdirma.yaz(bOgrenim, p.text(satir, sOgrenim));
    yazdirma.yaz(bRaporGun, p.text(satir, sRaporGun));
    yazdirma.yaz(bCocuk06, p.text(satir, sCocuk06));
    yazdirma.yaz(bCocuk718, p.text(satir, sCocuk718));
    yazdirma.yaz(bCocuk06E, p.text(satir, sCocuk06E));
    yazdirma.yaz(bCocuk718E, p.text(satir, sCocuk718E));
    for (int sutun = bSgkGun; sutun < bGrup; ++sutun) {
      // The child counts were written as text above and are not held in the line; without this
      // skip they would be overwritten with its zeros.
      if (sutun >= bCocuk06 && sutun <= bCocuk718E) continue;
      yazdirma.yaz(sutun, genelMetin(l[sutun]));
    }
  }
  if (ust_.sgkMatrahtanHesapla) {
    // The rates the printed rows were paid by, from the same tables and months as the lines.
    Odenen::OdenenOranlar odenen;
    // On failure an empty value is handed to odenen besides the warning, so the unread source is
    // not silently passed over when the common rates are worked out.
    const auto oku = [&](const QString& tablo, const QString& kisiSutunu, const QString& matrah, const QList<int>& aylar) {
      try {
        odenen.ekle(Odenen::OdenenOranlariOku(donem_.BordroDb, {tablo, kisiSutunu, matrah, aylar, basilanlar}));
      } catch (const std::exception& e) {
        uyarilar_ << Listeler::OkumaHatasi(tablo, e);
        odenen.ekle(std::nullopt);
      }
    };
    const QString no = QStringLiteral("Per_Sira_No"), matrah = QStringLiteral("Per_Emekli_Matrah");
    if (!maasAylari.isEmpty()) oku(QStringLiteral("Personel_Aylik_Hesap"), no, matrah, maasAylari);
    if (k.kistel) oku(QStringLiteral("Personel_Kistel"), no, matrah, {ay});
    // The overtime table has its own person column, and its base is toplamUcret, the same amount
    // mesaiEkle adds to the social security base.
    if (mesaiVar) oku(QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_No"), QStringLiteral("toplamUcret"), {ay});
    if (const std::optional<Odenen::PrimOranlari> o = odenen.oranlar()) {
      ust_.oranlar = *o;
    } else {
      // Without one common set of rates the switch is turned off in this run's header copy only,
      // and the reason goes along for the layout to print.
      ust_.sgkMatrahtanHesapla = false;
      ust_.primAciklamasi = odenen.aciklama();
    }
  }
}

std::unique_ptr<rpt::Report> SozlesmeliMaasListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  // The title is composed here from the options as they stand now, while the rows reflect the
  // options at the time satirlariHazirla ran.
  return std::make_unique<ArSozlesmeliMaasBordrosu>(bilgi(), ust_, tur_, Baslik(tur_, secenekler_), secenekler_.tarih);
}

}  // namespace SozlesmeliBordro
