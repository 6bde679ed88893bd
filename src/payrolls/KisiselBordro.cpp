/*
 * Fills one payslip page per person from the stored result rows of a month and runs the list that
 * prints them. SolSatirlar and SagSatirlar describe the boxes of the two columns and the database
 * columns that feed them; KisiOku passes a person's rows through KisiToplayici, which adds them up
 * by box name. The list works from the person grid to the print grid and from there to kisiler_,
 * out of which the report is made. Difference period n is stored as month n + 12 in the same
 * tables as the ordinary months.
 */
#include "payrolls/KisiselBordro.h"

#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/KesintiSabitleri.h"
#include "payrolls/ArKisiselBordro.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"

namespace KisiselBordro {

namespace {

// Makes one line description. The three lists name the columns read from salary, promotion and
// extra-lesson rows; an empty list means that kind of row adds nothing to the box. Without a label
// name of its own the line gets "lbl" in front of the box name, so "TxtTabanAylik" gives
// "lblTxtTabanAylik".
Satir s(const char* alan, const char* baslik, QStringList maas, QStringList terfi = {}, QStringList ekders = {},
        bool alt = false, const char* etiket = nullptr) {
  const QString a = QString::fromUtf8(alan);
  return {a, QString::fromUtf8(baslik), etiket ? QString::fromUtf8(etiket) : QStringLiteral("lbl") + a, std::move(maas),
          std::move(terfi), std::move(ekders), alt};
}
// Works on its own copy of the line and returns it with the rule that SatirBasilir checks.
// oncekiYerinde marks a line that takes the place of the one before it, which works because the
// two lines have opposite rules and are never both printed.
Satir kuralli(Satir x, Satir::Kural k, bool oncekiYerinde = false) {
  x.kural = k;
  x.oncekiYerinde = oncekiYerinde;
  return x;
}

// Runs one step and rethrows a standard exception as a work error carrying the step's name. The
// return value of f is dropped, so steps hand their results out through variables captured by
// reference.
template <class F>
void adim(const QString& rutin, F f) {
  try {
    f();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

const QString kFetch = QStringLiteral("ArKisiselBordro:General(FetchData)");
// Must stay equal to the box name in SolSatirlar: kalanlar finds the line by this name, both to
// leave it out of the sum and to put the remainder there.
const QString kDigerOdemeler = QStringLiteral("TxtDigerOdemeler");

}  // namespace

// The left column: earnings first, then the lines marked as lower section, which kalanlar leaves
// out of the earnings sum. The list is built on the first call and shared afterwards. A new
// earnings line must not carry the lower-section mark, or its amount would turn up a second time
// under "DİĞER ÖDEMELER".
const QList<Satir>& SolSatirlar() {
  static const QList<Satir> l = [] {
    QList<Satir> x = {
        s("TxtTabanAylik", "TABAN AYLIK", {"Per_TabanAylik"}),
        s("TxtAylikTutar", "AYLIK MAAŞ TUTARI", {"Per_Tutar"}, {"Per_Tutar"}, {"UcretToplami"}),
        s("TxtEkGostergeTutari", "EK GÖSTERGE TUTARI", {"Per_EkTutar"}, {"Per_EkTutar"}),
        s("TxtKidemAylikTutar", "KIDEM AYLIK TUTARI", {"Per_KidemAylik"}, {"Per_KidemTutar"}),
        s("TxtYuzdeYuzArtis", "%100 ARTIŞ/İLK GİRİŞ", {"Per_GirisArtisi"}, {"Per_Artis_100_1"}),
        // The state's premium shares, each on the line of its name: the pension share (the pension
        // fund's or the old-age premium), the health premium, the short-term premium.
        s("TxtEmekliDevletKes", "EMEKLİ DEVLET KURUM KATKISI", {"Per_EmekliKesenekDevlet", "Per_YaslilikPrimiDevlet"},
          {"Per_Emeklilik_20", "Per_YaslilikPrimiDevlet"}, {"SGK_YaslilikPrimiDevlet"}),
        s("TxtSaglikPrimiDevlet", "SAĞLIK SİGORTA PRİMİ DEVLET", {"Per_SaglikPrimiDevlet"}, {"Per_SaglikPrimiDevlet"},
          {"SGK_SaglikPrimiDevlet"}),
        s("TxtKisaVadeliDevlet", "KISA VADELİ SİGORTA KOLLARI", {"Per_KisaVadeliDevlet"}, {}, {"SGK_KisaVadeliDevlet"}),
        s("TxtMakamTaz", "MAKAM TAZMİNATI", {"Per_MakamTazminati"}, {"per_terfii_makam_taz"}),
        s("TxtYabanciDilTaz", "YABANCI DİL TAZMİNATI", {"Per_DilTazminati"}),
        s("TxtLojmanTaz", "İLAVE ÖDEME", {"Per_IlaveOdeme"}),
        s("TxtYanOdemeTutari", "YAN ÖDEME TUTARI", {"Per_IsGuclugu"}, {"Per_Terfii_IsGuclugu"}),
        s("TxtAileYardimi", "AİLE YARDIMI", {"Per_AileYardimi"}),
        s("TxtCocukYardimi", "ÇOCUK YARDIMI", {"Per_CocukYardimi"}),
        s("TxtTayinBedeli", "TAYIN BEDELİ", {"Per_TayinBedeli"}),
        s("txtEkOdeme", "EK ÖDEME", {"Per_EkOdemeTutari"}),
        s("txtSendikaYardimi", "TOPLU SÖZLEŞME PRİMİ", {"Per_SendikaYardimi"}),
        s("TxtHizmetTaz", "HİZMET TAZMİNATI", {"Per_EgitimTazminati"}, {"Per_Terfii_Egitim"}),
        s("TxtOzelHizmetTaz", "ÖZEL HİZMET TAZMİNATI", {"Per_OzelHizmetTazminati"}, {"Per_Terfii_OzelHizmet"}),
        s("TxtOHalTaz", "EK TAZMİNAT", {"Per_OHALtazminati"}, {"Per_Terfii_Tazminat5"}),
    };
    // Boxes 6 to 10 have label names without the "txt" part, so they are built directly instead of
    // through s(). The range matches the numbers AyBilgisiOku accepts for the month's own
    // allowance names.
    for (int k = 6; k <= 10; ++k)
      x << Satir{QStringLiteral("txtTazminat%1").arg(k), QStringLiteral("TAZMİNAT (%1)").arg(k),
                 QStringLiteral("lblTazminat%1").arg(k), {QStringLiteral("Per_Tazminat%1").arg(k)}, {}, {}, false};
    // The contract wage, and what the earnings total holds beyond the lines above (filled from
    // the totals once the person's rows are added).
    x << s("txtSozlesmeUcreti", "SÖZLEŞME ÜCRETİ", {"Per_Sozlesme_Tutari"})
      << s("TxtDigerOdemeler", "DİĞER ÖDEMELER", {});
    // The minimum living allowance of the months before the exemption; in its place the income
    // tax the minimum-wage exemption took, and below the bases the stamp duty it took.
    x << kuralli(s("TxtOGIBrutTut", "ASGARİ GEÇİM İNDİRİMİ", {"Per_VergiIadesi"}, {}, {"AsgariGecimIndirimi"}, true),
                 Satir::Kural::AgiDonemi)
      << kuralli(s("TxtAsgariVergiIstisnasi", "ASGARİ ÜCRET GELİR VERGİSİ İSTİSNASI", {"Per_AsgariVergiIstisnasi_GV"},
                   {"Per_AsgariVergiIstisnasi_GV"}, {"AsgariVergiIstisnasi_GV"}, true),
                 Satir::Kural::IstisnaDonemi, true)
      << s("TxtEmekliKesMatrahi", "EMEKLİ KESENEĞİ MATRAHI", {}, {}, {}, true)
      << s("TxtGirisArtisKesMatrahi", "GİRİŞ/ARTIŞ KESENEK MAT", {}, {}, {}, true)
      // The year's base up to and with the month (the payroll and the summaries print the base of
      // the months before).
      << s("TxtYillikVergiMatrahi", "YILLIK VERGİ MATRAHI (BU AY DAHİL)", {"Per_AylikGVmatrahi"}, {"Per_GV_Matrahi"},
           {"GelirVergisiMatrahi"}, true)
      << s("TxtVergiMatrahiDilim1", "AYLIK VERGİ MATRAHI", {"Per_AylikGVmatrahi"}, {"Per_GV_Matrahi"},
           {"GelirVergisiMatrahi"}, true)
      << s("txtEmekliIndirimi", "EMEKLİ ŞAHIS KESİNTİSİ İNDİRİMİ", {"Per_EmekliKesenekPersonel"}, {}, {}, true)
      << s("TxtSakatlikInd", "SAKATLIK İNDİRİMİ", {"Per_Sakatlik"}, {}, {"SakatlikIndirimi"}, true)
      << s("TxtOzelSigorta", "ÖZEL SİGORTA İNDİRİMİ", {"Per_OzelSigorta"}, {}, {}, true)
      << s("TxtAskerlikIndirimi", "ASKERLİK İNDİRİMİ", {"Per_Askerlik_Ind"}, {}, {}, true)
      << kuralli(s("TxtAsgariDamgaIstisnasi", "ASGARİ ÜCRET DAMGA VERGİSİ İSTİSNASI", {"Per_AsgariDamgaIstisnasi_DV"},
                   {"Per_AsgariDamgaIstisnasi_DV"}, {"AsgariDamgaIstisnasi_DV"}, true),
                 Satir::Kural::IstisnaDonemi);
    return x;
  }();
  return l;
}

// The right column: deductions, the special deductions, then the three totals. Every line outside
// the lower section, apart from the special deductions, counts towards the sum that kalanlar
// compares with the deductions total.
const QList<Satir>& SagSatirlar() {
  static const QList<Satir> l = [] {
    QList<Satir> x = {
        s("TxtGelirVergisi", "GELİR VERGİSİ", {"Per_GelirVergisi"}, {"Per_GelirVergisi"}, {"GelirVergisi"}),
        s("TxtDamgaVergisi", "DAMGA VERGİSİ", {"Per_DamgaVergisi"}, {"Per_DamgaVergisi"}, {"DamgaVergisi"}),
        // The pension shares and premiums, each on the line of its name: the person's and the
        // state's pension share, the state's and the person's health premium, the state's
        // short-term premium (the state's shares leave the gross as they entered it).
        s("TxtEmekliPersonelKes", "EMEKLİ ŞAHIŞ KESENEĞİ", {"Per_EmekliKesenekPersonel", "Per_YaslilikPrimiKisi"},
          {"Per_Emeklilik_15", "Per_YaslilikPrimiKisi"}, {"SGK_YaslilikPrimiKisi"}),
        s("TxtToplamEmekliKes", "EMEKLİ DEVLET KESENEĞİ", {"Per_EmekliKesenekDevlet", "Per_YaslilikPrimiDevlet"},
          {"Per_Emeklilik_20", "Per_YaslilikPrimiDevlet"}, {"SGK_YaslilikPrimiDevlet"}),
        s("TxtSaglikPrimiKisi", "SAĞLIK SİGORTA PRİMİ DEVLET", {"Per_SaglikPrimiDevlet"}, {"Per_SaglikPrimiDevlet"},
          {"SGK_SaglikPrimiDevlet"}),
        s("TxtSaglikPrimiSahis", "SAĞLIK SİGORTA PRİMİ ŞAHIS", {"Per_SaglikPrimiKisi"}, {"Per_SaglikPrimiKisi"},
          {"SGK_SaglikPrimiKisi"}),
        s("TxtKisaVadeliDevletKes", "KISA VADELİ SİGORTA KOLLARI", {"Per_KisaVadeliDevlet"}, {}, {"SGK_KisaVadeliDevlet"}),
        s("TxtYuzdeYuzArtisIlkGirisKes", "%100 ARTIŞ İLK GİRİŞ KES", {"Per_GirisArtisKesintisi"}, {"Per_Artis_100_2"}),
        s("TxtLojmanKes", "LOJMAN KESİNTİSİ", {"Per_LojmanKesintisi"}),
        s("TxtIkrazMiktari", "İKRAZ MİKTARI", {"Per_Ikraz"}),
        s("TxtKefaletMiktari", "KEFALET MİKTARI", {"Per_Kefalet"}),
        s("TxtIcraBorcu", "İCRA BORCU", {"Per_Icra"}, {}, {"IcraKesintisi"}),
        s("TxtIlksanMiktari", "İLKSAN MİKTARI", {"Per_Ilksan", "Per_IlksanIkraz"}),
        s("TxtAskerlikBorcu", "ASKERLİK BORÇLANMASI", {"Per_AskerlikBorcu"}),
        s("TxtSendikaKes", "SENDİKA KESİNTİSİ", {"Per_SendikaAidati"}),
        s("TxtOyakKes", "OYAK KESİNTİSİ", {"Per_OYAKkesintisi"}),
        s("txtNafakaKesintisi", "NAFAKA KESİNTİSİ", {"Per_Nafaka"}),
        s("txtBireyselEmeklilik", "BES KESİNTİSİ", {"Per_BireyselEmeklilikKesintisi"}, {"Per_BireyselEmeklilikKesintisi"},
          {"BireyselEmeklilikKesintisi"}),
        s("txtTedaviKatilimPayi", "", {"Per_TedaviKesintisi"}),
        s("txtDisiplinCezasi", "DİSİPLİN CEZASI", {"Per_disiplincezasi"}),
        s("txtDigerKesintiler", "DİĞER KESİNTİLER",
          {"Per_Diger_Kes1", "Per_Diger_Kes2", "Per_Diger_Kes3", "Per_Diger_Kes4", "Per_Diger_Kes5", "Per_Diger_Kes6",
           "Per_Diger_Kes7", "Per_Diger_Kes8", "Per_Diger_Kes9", "Per_Diger_Kes10"}),
    };
    // These boxes name no source columns, so satirlar passes over them; KisiOku fills them from
    // the special deduction table. Box 11 gathers all numbers from 11 upwards.
    for (int k = 1; k <= 11; ++k)
      x << Satir{QStringLiteral("txtOzelKesinti%1").arg(k),
                 k <= 10 ? QStringLiteral("ÖZEL KESİNTİ (%1)").arg(k) : QStringLiteral("ÖZEL KESİNTİ (DİĞER)"),
                 QStringLiteral("lblOzelKesinti%1").arg(k), {}, {}, {}, false};
    // The totals are marked as lower section to keep them out of the column sums in kalanlar;
    // otherwise a total would be compared with a sum that already contains it.
    x << s("TxtGelirlerTop", "GELİRLER TOPLAMI", {"Per_GELIRLERTOPLAMI"}, {"Per_Toplam"}, {"TahakkukToplami"}, true)
      << s("TxtGiderlerTop", "GİDERLER TOPLAMI", {"Per_KESINTILERTOPLAMI"}, {"Per_KesintiToplami"}, {"KesintiToplami"}, true)
      << s("TxtNetElegecen", "NET ELE GEÇEN", {"Per_Net"}, {"Per_Net"}, {"NetTutar"}, true);
    return x;
  }();
  return l;
}

// Appends one word for each kind of pay switched on, in fixed order: salary with promotion gives
// "MAAŞ BORDROSU (MAAŞ+TERFİ)".
QString Baslik(const Secenekler& s) {
  QString b = QStringLiteral("MAAŞ BORDROSU (");
  if (s.maas) b += QStringLiteral("MAAŞ");
  if (s.kistel) b += QStringLiteral("+KISTEL");
  if (s.terfi) b += QStringLiteral("+TERFİ");
  if (s.fark) b += QStringLiteral("+FARK");
  if (s.ekders) b += QStringLiteral("+EKDERS");
  return b + u')';
}

// The month is written without a leading zero and the year is the last four characters of the
// working year: month 3 of 2024 gives "3_2024Kisisel_Bordro".
QString AktarmaAdi(const Donem& donem) {
  return QStringLiteral("%1_%2Kisisel_Bordro").arg(donem.Ay).arg(donem.CalismaYili.right(4));
}

namespace {

// A table name cannot be a bound parameter, so it is put in by arg while person and month stay
// bound. The callers pass fixed table names, and that has to remain so.
const QString kSatirSorgusu = QStringLiteral("SELECT * FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ? LIMIT 1");

std::optional<SonucSatiri> satirBul(const Donem& d, const QString& tablo, qint32 no, int ay) {
  return SonucSatiriBul(d.BordroDb, kSatirSorgusu.arg(tablo), {no, ay});
}

// A row counts as a result only if its earnings or its deductions total is not zero. A missing row
// and a row with both totals zero are treated alike.
bool toplamVar(const std::optional<SonucSatiri>& r, const char* gelir, const char* gider) {
  return r && (!r->tutar(QString::fromLatin1(gelir)).isZero() || !r->tutar(QString::fromLatin1(gider)).isZero());
}

}  // namespace

// The year of the change itself already belongs to the exemption period, since the comparison
// includes it.
bool IstisnaDonemi(const Donem& donem) { return donem.yil() >= Hesaplama::kAgiKalkisYili; }

// Exactly one of the two period rules holds for any year, so the living allowance and the
// exemption lines exclude each other. Lines without a rule are printed in both periods.
bool SatirBasilir(const Satir& s, bool istisnaDonemi) {
  switch (s.kural) {
    case Satir::Kural::AgiDonemi: return !istisnaDonemi;
    case Satir::Kural::IstisnaDonemi: return istisnaDonemi;
    case Satir::Kural::Her: break;
  }
  return true;
}

// Expects the whole-number kind from Per_Ucretli. Any kind other than these three leaves the grade
// and seniority texts of the page empty.
bool DerecesiVar(qint64 personelTuru) { return personelTuru == 0 || personelTuru == 4 || personelTuru == 8; }

// Tells whether the person has anything to print under the chosen options; BilgiHazirla uses it to
// decide who gets a page. The tables are asked one after another and the search ends at the first
// result that is not zero, so a person with a salary costs a single query.
bool SonucuVarMi(const Donem& donem, qint32 kisiNo, const Secenekler& s) {
  bool var = false;
  adim(QStringLiteral("frmKisiselBordro:SonucuVarMi"), [&] {
    const int ay = donem.Ay;
    if (s.maas && toplamVar(satirBul(donem, QStringLiteral("Personel_Aylik_Hesap"), kisiNo, ay), "Per_GELIRLERTOPLAMI",
                            "Per_KESINTILERTOPLAMI"))
      var = true;
    else if (s.kistel && toplamVar(satirBul(donem, QStringLiteral("Personel_Kistel"), kisiNo, ay), "Per_GELIRLERTOPLAMI",
                                   "Per_KESINTILERTOPLAMI"))
      var = true;
    else if (s.terfi && toplamVar(SonucSatiriBul(donem.BordroDb,
                                                 QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Ay = ? AND "
                                                                "Per_Sira_No = ? LIMIT 1"),
                                                 {ay, kisiNo}),
                                  "Per_Toplam", "Per_KesintiToplami"))
      var = true;
    // Difference results sit in the salary table under month n + 12, so period 3 is looked up as
    // month 15. One period with a result is enough.
    if (!var && s.fark)
      for (int n : s.farkNolari)
        if (toplamVar(satirBul(donem, QStringLiteral("Personel_Aylik_Hesap"), kisiNo, n + 12), "Per_GELIRLERTOPLAMI",
                      "Per_KESINTILERTOPLAMI")) {
          var = true;
          break;
        }
    if (!var && s.ekders &&
        toplamVar(satirBul(donem, QStringLiteral("Ekders_Hesaplari"), kisiNo, ay), "TahakkukToplami", "KesintiToplami"))
      var = true;
  });
  return var;
}

// Reads what is the same for everybody in the month: the seniority points and the names of the
// allowances and special deductions. It is called once per run, before the persons are read, so
// that these queries are not repeated for each page.
AyBilgisi AyBilgisiOku(const Donem& donem) {
  AyBilgisi a;
  adim(QStringLiteral("General:ReadStables"), [&] {
    const mvx::db::Database& db = donem.BordroDb;
    a.kidemPuani = MGenel::NullToCurrency(
        db.lookup(QStringLiteral("SELECT Sb_Kidem_Aylik_Puani FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem.Ay}));
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri "
                                                     "WHERE Sb_Taz_Sira > 5 AND Sb_Ay = ? ORDER BY Sb_Taz_Sira"),
                                      {donem.Ay});
         c.next();) {
      const int sira = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
      const QString ad = MGenel::NullToTrimmedString(c.value(1));
      // The query sets only the lower limit; the upper one is here because there are boxes just up
      // to 10. A blank name is not stored, so the map holds real names only.
      if (sira >= 6 && sira <= 10 && !ad.isEmpty()) a.tazminatAdlari.insert(sira, ad);
    }
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Ozel_Kes_No, sb_kesinti_turu FROM Sabit_Ozel_Kesintiler "
                                                     "WHERE Sb_Ay = ? ORDER BY Sb_Ozel_Kes_No"),
                                      {donem.Ay});
         c.next();) {
      const int no = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
      const QString ad = MGenel::NullToTrimmedString(c.value(1));
      // Numbers from 11 on share one box, so no single name would fit it and none is stored.
      if (no < 11 && !ad.isEmpty()) a.ozelKesintiAdlari.insert(no, ad);
    }
  });
  return a;
}

namespace {

// Adds the result rows of one person into the boxes of the page. Several rows may feed the same
// box, for example a salary and two difference periods, and their amounts add up. It writes
// straight into the Kisi it was given, which must outlive it.
class KisiToplayici {
 public:
  KisiToplayici(Kisi& k, bool istisnaDonemi) : k_(k), istisnaDonemi_(istisnaDonemi) {}

  void ekle(const QString& alan, const Para& deger) {
    if (deger.isZero()) return;
    Para& t = k_.tutarlar[alan];
    // Rounding after each addition keeps the stored amount equal to the printed one, and makes the
    // result depend on the single steps: 10.004 added twice gives 20.00, not 20.01.
    t = (t + deger).roundHalfAwayFromZero(2);  // the box as printed
  }
  // kaynak points to the list member to use (maas, terfi or ekders), so one loop serves all three
  // kinds of row. Lines that the period does not print are not filled either.
  void satirlar(const SonucSatiri& r, QStringList Satir::*kaynak) {
    for (const QList<Satir>* l : {&SolSatirlar(), &SagSatirlar()})
      for (const Satir& s : *l)
        if (!(s.*kaynak).isEmpty() && SatirBasilir(s, istisnaDonemi_)) ekle(s.alan, r.toplam(s.*kaynak));
  }
  // A salary, partial-month or difference row.
  void maas(const SonucSatiri& r) {
    satirlar(r, &Satir::maas);
    const Para matrah = r.tutar(QStringLiteral("Per_Emekli_Matrah"));
    // The row has one pension base but the page has two boxes for it: a row with an entry or raise
    // deduction puts it in the entry/raise box, any other in the ordinary one.
    ekle(r.tutar(QStringLiteral("Per_GirisArtisKesintisi")) > Para() ? QStringLiteral("TxtGirisArtisKesMatrahi")
                                                                      : QStringLiteral("TxtEmekliKesMatrahi"),
         matrah);
  }
  void terfi(const SonucSatiri& r) {
    satirlar(r, &Satir::terfi);
    const Para yirmi = r.tutar(QStringLiteral("Per_Emeklilik_20"));
    // For a promotion the base is worked back from the 20 percent share: a share of 250 gives 250
    // * 100 / 20 = 1250. A row without this share adds no base.
    if (yirmi > Para())
      ekle(r.tutar(QStringLiteral("Per_Artis_100_1")) > Para() ? QStringLiteral("TxtGirisArtisKesMatrahi")
                                                               : QStringLiteral("TxtEmekliKesMatrahi"),
           genelmodule::RoundByCoefficient((yirmi * Para(100)).divRate(20), 1));
  }
  void ekders(const SonucSatiri& r) { satirlar(r, &Satir::ekders); }
  // What the earnings and deductions totals hold beyond the lines printed above them: the
  // earnings go to "DİĞER ÖDEMELER", the deductions join "DİĞER KESİNTİLER", so that each column
  // adds up to its total as printed.
  void kalanlar() {
    // Needs all result rows added first, and must run once only, since the earnings remainder
    // would be added again by a second call. With earnings of 5000 and lines adding up to 4900,
    // "DİĞER ÖDEMELER" gets 100. The deductions sum already includes what "DİĞER KESİNTİLER"
    // holds, so just the missing part is added there. Small differences from rounding the boxes
    // end up in these two lines as well.
    Para gelir, gider;
    for (const Satir& s : SolSatirlar())
      if (!s.altBolum && s.alan != kDigerOdemeler) gelir += k_.tutarlar.value(s.alan);
    for (const Satir& s : SagSatirlar())
      if (!s.altBolum && !s.alan.startsWith(QLatin1String("txtOzelKesinti"))) gider += k_.tutarlar.value(s.alan);
    ekle(kDigerOdemeler, k_.tutarlar.value(QStringLiteral("TxtGelirlerTop")) - gelir);
    ekle(QStringLiteral("txtDigerKesintiler"), k_.tutarlar.value(QStringLiteral("TxtGiderlerTop")) - gider);
  }

 private:
  Kisi& k_;
  bool istisnaDonemi_;
};

}  // namespace

// Reads the amounts and the grade texts of one person. The order matters: first the result rows,
// then kalanlar, then the special deductions. Name, duty and identity numbers are not set here;
// satirlariHazirla takes them from the print grid.
Kisi KisiOku(const Donem& donem, qint32 kisiNo, const Secenekler& s, const AyBilgisi& ay) {
  Kisi k;
  k.no = kisiNo;
  KisiToplayici t(k, IstisnaDonemi(donem));
  adim(kFetch, [&] {
    const mvx::db::Database& db = donem.BordroDb;
    const int m = donem.Ay;
    const std::optional<SonucSatiri> genel = satirBul(donem, QStringLiteral("Personel_Genel"), kisiNo, m);
    if (!genel) return;  // a page with the print list's texts and empty amounts
    // The grades and indicators the pay was calculated with (the first result printed), else the
    // record's. A person whose kind has no grade (contract and hourly staff) prints none.
    QList<int> farkAylari;
    // The same shift by 12 as in the result tables, so that the grades can come from a difference
    // row when that is what is printed.
    if (s.fark)
      for (int n : s.farkNolari) farkAylari << n + 12;
    const Bordrolar::BasilanGostergeler g =
        Bordrolar::Gostergeler(*genel, Bordrolar::GostergeSatiri(db, kisiNo, m, s.maas, s.kistel, farkAylari));
    // Nor does a person without a grade print a seniority year and its indicator.
    if (DerecesiVar(genel->tutar(QStringLiteral("Per_Ucretli")).wholePart()) && g.dereceli()) {
      k.maasDereceKademe = g.dereceKademe() + QStringLiteral(" - ") + g.gosterge + u'/' + g.ekGosterge;
      if (g.emekliDereceli())
        k.emekliDereceKademe = g.emekliDereceKademe() + QStringLiteral(" - ") + g.emekliGosterge + u'/' + g.emekliEkGosterge;
      const Para kidem = genel->tutar(QStringLiteral("Per_KidemYili"));
      // Prints the years and the years multiplied by the month's points: 10 years at 20 points
      // gives "10 - 200".
      k.kidemYili = mvx::common::degerMetni(kidem.toDouble()) + QStringLiteral(" - ") +
                    mvx::common::degerMetni((kidem * ay.kidemPuani).toDouble());
    }

    // The box starts with the cumulative base; each row added below then brings its own base on
    // top. 40000 so far and 5000 in this month print as 45000.
    t.ekle(QStringLiteral("TxtYillikVergiMatrahi"), Bordrolar::KumulatifMatrah(donem, kisiNo));
    if (s.maas)
      if (auto r = satirBul(donem, QStringLiteral("Personel_Aylik_Hesap"), kisiNo, m)) t.maas(*r);
    if (s.kistel)
      if (auto r = satirBul(donem, QStringLiteral("Personel_Kistel"), kisiNo, m)) t.maas(*r);
    if (s.fark)
      for (int n : s.farkNolari)
        if (auto r = satirBul(donem, QStringLiteral("Personel_Aylik_Hesap"), kisiNo, n + 12)) t.maas(*r);
    // Unlike the other tables, this one is read without a limit: all promotion rows of the person
    // in the month are added together.
    if (s.terfi)
      for (const SonucSatiri& r : SonucSatirlari(
               db, QStringLiteral("SELECT * FROM Personel_Terfii WHERE Per_Ay = ? AND Per_Sira_No = ?"), {m, kisiNo}))
        t.terfi(r);
    if (s.ekders)
      if (auto r = satirBul(donem, QStringLiteral("Ekders_Hesaplari"), kisiNo, m)) t.ekders(*r);
    // Must come before the special deductions are added to the deductions total. kalanlar leaves
    // their boxes out of its sum, so afterwards it would take them for an unexplained remainder
    // and show them again under "DİĞER KESİNTİLER".
    t.kalanlar();
    Para ozel;
    if (s.ozelKesinti)
      for (int no : s.ozelKesintiNolari) {
        const std::optional<SonucSatiri> r = SonucSatiriBul(
            db, QStringLiteral("SELECT Per_OzelKesinti_Tutari FROM Personel_OzelKesinti WHERE Per_Ay = ? AND "
                               "Per_Sira_No = ? AND Per_Ozel_Kes_No = ? LIMIT 1"),
            {m, kisiNo, no});
        if (!r) continue;
        const Para tutar = r->tutar(QStringLiteral("Per_OzelKesinti_Tutari"));
        // Numbers 1 to 10 have a box each, which is set directly; the higher ones are added up in
        // box 11, so 30 under number 12 and 20 under number 15 print as 50.
        if (no >= 1 && no <= 10)
          k.tutarlar[QStringLiteral("txtOzelKesinti%1").arg(no)] = tutar;
        else if (no >= 11)
          t.ekle(QStringLiteral("txtOzelKesinti11"), tutar);
        ozel += tutar;
      }
    // The stored totals are raised by the special deductions and the net is lowered by the same
    // amount: 80 in special deductions turns a net of 1000 into 920.
    t.ekle(QStringLiteral("TxtGiderlerTop"), ozel);
    t.ekle(QStringLiteral("TxtNetElegecen"), -ozel);
  });
  return k;
}

// ---- the list ----

KisiselBordroListesi::KisiselBordroListesi(const Donem& donem) : ListeMotoru(kListeAdi, sIsaret), donem_(donem) {
  bilgi().setMaxCols(sKidem);
}

KisiselBordroListesi::~KisiselBordroListesi() = default;

namespace {

// The titles go to the columns by position, so a new column needs its title at the matching place
// here as well as its cell in satirDoldur.
const QStringList& basliklar() {
  static const QStringList l = {QStringLiteral("Sıra No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                QStringLiteral("Seç"), QStringLiteral("T.C.Kimlik No"), QStringLiteral("Vergi No"),
                                QStringLiteral("Maaş dr/kd"), QStringLiteral("emekli dr/kd"), QStringLiteral("Kıdem yılı")};
  return l;
}

// Fills all cells of a person's row except the tick, which satirEkle has already set. BilgiHazirla
// later reads the person number back from the text written here.
void satirDoldur(mvx::grid::Sheet& t, int r, const SonucSatiri& g) {
  auto sayi = [&](const char* sutun) {
    return mvx::common::degerMetni(g.tutar(QString::fromLatin1(sutun)).toDouble());
  };
  t.setText(r, KisiselBordroListesi::sNo, sayi("Per_Sira_No"));
  t.setText(r, KisiselBordroListesi::sAdSoyad, g.metin(QStringLiteral("Per_Ad")) + u' ' + g.metin(QStringLiteral("Per_Soyad")));
  t.setText(r, KisiselBordroListesi::sGorev, g.metin(QStringLiteral("Per_Gorev")));
  t.setText(r, KisiselBordroListesi::sTcKimlikNo, g.metin(QStringLiteral("Per_TcKimlikNo")));
  t.setText(r, KisiselBordroListesi::sVergiNo, g.metin(QStringLiteral("Per_Vergi_No")));
  t.setText(r, KisiselBordroListesi::sDereceKademe, sayi("Per_Derece") + u'/' + sayi("Per_Kademe"));
  t.setText(r, KisiselBordroListesi::sEmekliDereceKademe, sayi("Per_Muktesep_Derece") + u'/' + sayi("Per_Muktesep_Kademe"));
  t.setText(r, KisiselBordroListesi::sKidem, sayi("Per_KidemYili"));
}

}  // namespace

void KisiselBordroListesi::personelleriOku() {
  mvx::grid::Sheet& t = personel();
  // Holds the grid's update batch open until the function ends; it has to stay a named variable,
  // because a temporary would end at once.
  mvx::grid::Sheet::UpdateBatch toplu(t);
  Bordrolar::SecimTablosuHazirla(t, basliklar(), sIsaret, {sNo, sKidem});
  for (const SonucSatiri& g : SonucSatirlari(
           donem_.BordroDb, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"), {donem_.Ay}))
    satirDoldur(t, secim().satirEkle(true), g);
}

// Loads a single person in place of the whole month. It returns false, with no person row added,
// when the period has no record for this number.
bool KisiselBordroListesi::kisiYukle(qint32 kisiNo) {
  kisileriListele();
  mvx::grid::Sheet& t = personel();
  Bordrolar::SecimTablosuHazirla(t, basliklar(), sIsaret, {sNo, sKidem});
  const std::optional<SonucSatiri> g = satirBul(donem_, QStringLiteral("Personel_Genel"), kisiNo, donem_.Ay);
  if (!g) return false;
  satirDoldur(t, secim().satirEkle(true), *g);
  return true;
}

void KisiselBordroListesi::BilgiHazirla() {
  mvx::grid::Sheet& b = bilgi();
  // Drops the lines of an earlier run, so that a repeated print does not list persons twice.
  b.setMaxRows(0);
  b.setMaxCols(sKidem);
  for (int satir : secim().isaretliSatirlar()) {
    const qint32 no = qint32(MGenel::NullToCurrency(personel().text(satir, sNo)).toLongBankers());
    // A ticked person without a result under the chosen options is left out here and so gets no
    // empty page.
    if (!SonucuVarMi(donem_, no, secenekler_)) continue;
    const int r = b.appendRow();
    b.setText(r, sNo, QString::number(no));
    for (int sutun = sAdSoyad; sutun <= sKidem; ++sutun) b.setText(r, sutun, personel().text(satir, sutun).trimmed());
  }
}

// Prepares everything the report needs: approvals, print grid, month data and one Kisi per line.
// When no line is left it returns before the month data is read, leaving kisiler_ empty.
void KisiselBordroListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  kisiler_.clear();
  // The approvals of this list in this period, loaded for every run.
  onaylar_ = mvx::liste::ListeBilgisi::onaylariYukle(donem_.SabitDb, donem_.BordroDb, listeAdi(), donem_.Ay);
  BilgiHazirla();
  if (bilgi().maxRows() == 0) return;
  ay_ = AyBilgisiOku(donem_);
  const int toplam = bilgi().maxRows();
  for (int r = 1; r <= toplam; ++r) {
    // Checked before each person, so a cancelled run stops between two persons and kisiler_ holds
    // just those read so far.
    if (ilerleme.iptalIstendi()) return;
    const QString no = bilgi().text(r, sNo);
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, r, no, bilgi().text(r, sAdSoyad)), double(r) / toplam);
    Kisi k = KisiOku(donem_, qint32(MGenel::NullToCurrency(no).toLongBankers()), secenekler_, ay_);
    k.adSoyad = bilgi().text(r, sAdSoyad);
    k.gorev = bilgi().text(r, sGorev);
    k.tcKimlikNo = bilgi().text(r, sTcKimlikNo);
    k.vergiNo = bilgi().text(r, sVergiNo);
    kisiler_.push_back(std::move(k));
  }
}

// Relies on satirlariHazirla having run first, since that step fills kisiler_, ay_ and onaylar_.
std::unique_ptr<rpt::Report> KisiselBordroListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  return std::make_unique<ArKisiselBordro>(donem_, kisiler_, secenekler_, ay_, onaylar_);
}

std::unique_ptr<rpt::Report> TekKisiBordrosu(const Donem& donem, qint32 kisiNo, int ay, const QString& calistiranForm) {
  // A copy, so that setting the month does not change the caller's period.
  Donem d = donem;
  d.Ay = ay;
  auto liste = std::make_unique<KisiselBordroListesi>(d);
  Secenekler& s = liste->secenekler();
  // Options are reset and the salary switched off, so that exactly one kind of pay is chosen below
  // according to the calling screen.
  s = Secenekler{};
  s.maas = false;
  if (calistiranForm == QLatin1String("Form_Kistel_Hesabi")) {
    s.kistel = true;
  } else if (calistiranForm == QLatin1String("frmFarkMaas") || calistiranForm == QLatin1String("Form_Fark_Hesabi")) {
    s.fark = true;
    // Turns the stored month back into the period number: month 15 gives period 3, and KisiOku
    // adds the 12 again when it looks up the row.
    if (ay > 12) s.farkNolari = {ay - 12};
  } else {
    s.maas = true;
  }
  bool var = false;
  adim(QStringLiteral("frmKisiselBordro:Form_Load"), [&] { var = liste->kisiYukle(kisiNo); });
  // No record for this person in the month means no report, so callers must expect nullptr.
  if (!var) return nullptr;
  mvx::liste::ListeIlerleme sessiz;
  return liste->hazirla(sessiz);
}

std::unique_ptr<rpt::Report> TumKisilerBordrosu(const Donem& donem, const Secenekler& s,
                                                mvx::liste::ListeIlerleme& ilerleme) {
  auto liste = std::make_unique<KisiselBordroListesi>(donem);
  liste->secenekler() = s;
  adim(QStringLiteral("frmKisiselBordro:Form_Load"), [&] { liste->personelYukle(); });
  // Ticks can only be set on rows that exist, so this follows the loading. Persons without a
  // result are still dropped later, in BilgiHazirla.
  liste->secim().tumunuIsaretle(true);
  return liste->calistir(ilerleme);
}

}  // namespace KisiselBordro
