/*
 * Sums the stored pay rows of the ticked persons into the item totals of a cash voucher, with one
 * routine for each kind of run. Except for overtime, which is summed row by row, a run registers
 * its columns and conditional sums, executes them under a person and month condition, and gets the
 * sums back by name. From these it fills a clsGenelNakitFisi. The settings in KaynakBaglami decide
 * under which item an amount is shown. The routines only read the database and depend on no order
 * among themselves.
 */
#include "vouchers/NakitFisiKaynaklari.h"

#include <QHash>

#include "common/Okuyucular.h"
#include "engine/PersonelTurleri.h"
#include "vouchers/NakitFisiSorgusu.h"

namespace NakitFisi {

namespace {

using SutunToplamlari = QHash<QString, Para>;

// The sum of several columns of a query's result.
Para topla(const SutunToplamlari& s, std::initializer_list<const char*> sutunlar) {
  // A name absent from the result yields a default Para and raises no error, so every column
  // summed here must also have been registered for the query.
  Para t;
  for (const char* a : sutunlar) t += s.value(QString::fromLatin1(a));
  return t;
}

// Registers plain column sums, each read back later under the column's own name.
void sutunlar(Toplamlar& t, std::initializer_list<const char*> adlar) {
  for (const char* a : adlar) t.sutun(QString::fromLatin1(a));
}

// Rows of the ticked persons in the month indexes (`ayAlani` in the list).
Kosul kisiAyKosulu(const KaynakBaglami& k, const QString& kisiAlani, const QList<int>& aylar) {
  // The placeholders are persons first, then months, and params follows that order. Each list is
  // bound as one JSON text, so the statement keeps two parameters whatever the number of persons.
  // Callers that extend the condition must append their text and parameters at the end. The
  // sutunlar list names the table columns the text relies on.
  Kosul c;
  c.sql = QStringLiteral("%1 IN (SELECT value FROM json_each(?)) AND Per_Ay IN (SELECT value FROM json_each(?))")
              .arg(kisiAlani);
  c.params = {JsonListe(k.kisiler), JsonListe(aylar)};
  c.sutunlar = {kisiAlani, QStringLiteral("Per_Ay")};
  return c;
}

// Whether an insured kind pays the unemployment premium.
bool issizlikOdeyenTur(int tur) { return SgkSigortaliTur(tur) && !Hesaplama::IssizlikPrimsizTur(tur); }

// The ticked persons whose kind (by their personnel row of the active month) meets `tur`.
QList<int> turdenKisiler(const KaynakBaglami& k, bool (*tur)(int)) {
  // The kind is read from the active month even when the sums cover other months. A person without
  // a personnel row in that month is left out, and one with several matching rows is listed once.
  QList<int> l;
  mvx::db::Cursor c = k.db.query(QStringLiteral("SELECT Per_Sira_No, Per_Ucretli FROM Personel_Genel WHERE Per_Ay = ? "
                                                "AND Per_Sira_No IN (SELECT value FROM json_each(?))"),
                                 {k.aktifAy, JsonListe(k.kisiler)});
  while (c.next())
    if (tur(c.value(1).toInt()) && !l.contains(c.value(0).toInt())) l << c.value(0).toInt();
  return l;
}
// The ticked persons of insured kinds.
QList<int> sigortalilar(const KaynakBaglami& k) { return turdenKisiler(k, SgkSigortaliTur); }

// The kinds 0..12 that meet `tur`, as an SQL list.
QString turListesi(bool (*tur)(int)) {
  // The kind test stays in one C++ function and the SQL text is derived from it: for
  // SgkSigortaliTur the result is "2, 3, 5, 6, 7, 9, 10, 11".
  QStringList l;
  for (int t = 0; t < Hesaplama::kPersonelTuruSayisi; ++t)
    if (tur(t)) l << QString::number(t);
  return l.join(QStringLiteral(", "));
}

// A result name, not a table column; the monthly and extra-lesson runs both store the base of the
// unemployment premium under it.
const QString kIssizlikMatrahi = QStringLiteral("IssizlikMatrahi");

// SQL: whether a row is of one of the persons.
QString kisilerden(const QString& kisiAlani, const QList<int>& kisiler) {
  // The numbers are written into the text because an expression is registered without parameters
  // of its own. They are integers, so they need no quoting. An empty list gives "IN ()", which
  // SQLite evaluates as false, so no row is counted.
  QStringList n;
  for (int no : kisiler) n << QString::number(no);
  return QStringLiteral("%1 IN (%2)").arg(kisiAlani, n.join(u','));
}

// Adds the sum of each column over the rows that meet `kosul` (naming `kosulSutunlari`), under
// "+" and the column's name.
void kosullu(Toplamlar& t, const QString& kosul, std::initializer_list<const char*> adlar,
             const QStringList& kosulSutunlari = {}) {
  // The "+" lets the conditional sum stand beside the plain sum of the same column, as
  // "+Per_TazminatDevlet" beside "Per_TazminatDevlet". Rows that fail the condition give NULL,
  // since the CASE has no ELSE, and SQL sums skip NULL.
  for (const char* a : adlar) {
    const QString sutun = QString::fromLatin1(a);
    t.ifade(u'+' + sutun, QStringLiteral("CASE WHEN %1 THEN %2 END").arg(kosul, OnBinde(sutun)),
            QStringList{sutun} + kosulSutunlari);
  }
}
// Reads what kosullu registered; the "+" must be the same in both places, or the value comes back
// as a default Para.
Para kosulluDeger(const SutunToplamlari& s, const char* ad) { return s.value(u'+' + QString::fromLatin1(ad)); }

// These texts serve both as column names in the SQL and as keys of the result, so the rounded
// amounts are read back under the plain column name.
const QString kGelir = QStringLiteral("Per_GELIRLERTOPLAMI");
const QString kVergiIadesi = QStringLiteral("Per_VergiIadesi");
const QString kIadeDamga = QStringLiteral("Per_VergiIadesi_DamgaVergisi");
const QString kNet = QStringLiteral("Per_Net");

}  // namespace

// This set decides whose premiums go to the insured items and whose stay with the civil servants'
// ones. A kind not listed, including an unknown number, counts as not insured. The extra-lesson
// query repeats the same eight numbers in its SQL, so both must change together.
bool SgkSigortaliTur(int tur) {
  switch (tur) {
    case 2: case 3: case 5: case 6: case 7: case 9: case 10: case 11:
      return true;
    default:
      return false;
  }
}

QString SgkSigortaliTurListesi() { return turListesi(SgkSigortaliTur); }

// Serves the monthly table for type 1 and the Personel_Kistel table for any other type, over one
// or several months. It collects all sums in one query, separates the insured persons' shares from
// the rest, then distributes the amounts to the items by the three settings.
clsGenelNakitFisi MaasKistelFarkRecordsetiOlustur(const KaynakBaglami& k, const QList<int>& aylar, int bytHesapTip) {
  const QString tablo = bytHesapTip == 1 ? QStringLiteral("Personel_Aylik_Hesap") : QStringLiteral("Personel_Kistel");
  Toplamlar t(k.db, tablo);
  sutunlar(t, {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_KidemAylik", "Per_EkTutar", "Per_2Gorev", "Per_IlaveOdeme",
               "Per_AileYardimi", "Per_CocukYardimi", "Per_LojmanTazminati", "Per_TayinBedeli", "Per_Tazminat6",
               "Per_SendikaYardimi", "Per_TabanAylik", "Per_IsGuclugu", "Per_Tazminat3", "Per_Tazminat4",
               "Per_Tazminat5", "Per_Tazminat7", "Per_Tazminat8", "Per_Tazminat9", "Per_Tazminat10",
               "Per_DilTazminati", "Per_MakamTazminati", "Per_EkOdemeTutari", "Per_OzellestirmeFarki",
               "Per_TazminatDevlet", "Per_TazminatPersonel", "Per_GelirVergisi", "Per_DamgaVergisi",
               "Per_LojmanKesintisi", "Per_Icra", "Per_Nafaka", "Per_Ilksan", "Per_IlksanIkraz", "Per_Kefalet",
               "Per_OYAKkesintisi", "Per_Emekli_Matrah", "Per_SendikaAidati", "Per_DisiplinCezasi",
               "Per_BireyselEmeklilikKesintisi", "Per_Eczane_Kes", "Per_TedaviKesintisi", "Per_silahkesintisi",
               "Per_EmekliKesenekPersonel", "Per_YaslilikPrimiKisi", "Per_EmekliKesenekDevlet",
               "Per_YaslilikPrimiDevlet", "Per_GirisArtisi", "Per_KisaVadeliDevlet", "Per_SaglikPrimiDevlet",
               "Per_SaglikPrimiKisi", "Per_Ikraz", "Per_AskerlikBorcu", "Per_GirisArtisKesintisi"});
  // Registers Per_Diger_Kes1 to Per_Diger_Kes10, which are added up again below into the other
  // deductions.
  for (int i = 1; i <= 10; ++i) t.sutun(QStringLiteral("Per_Diger_Kes%1").arg(i));
  // The insured persons' premiums and unemployment shares apart.
  kosullu(t, kisilerden(QStringLiteral("Per_Sira_No"), sigortalilar(k)),
          {"Per_TazminatDevlet", "Per_TazminatPersonel", "Per_EmekliKesenekDevlet", "Per_EmekliKesenekPersonel",
           "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi", "Per_KisaVadeliDevlet"});
  // Narrower than the insured persons above: kinds exempt from the unemployment premium are left
  // out, so this base can be smaller than dblSSKMatrah.
  t.ifade(kIssizlikMatrahi,
          QStringLiteral("CASE WHEN %1 THEN %2 END")
              .arg(kisilerden(QStringLiteral("Per_Sira_No"), turdenKisiler(k, issizlikOdeyenTur)),
                   OnBinde(QStringLiteral("Per_Emekli_Matrah"))),
          {QStringLiteral("Per_Emekli_Matrah")});
  // The four amounts as the older normalisation left them in the rows: two decimals.
  t.ifade(kGelir, IkiOndalik(kGelir), {kGelir});
  t.ifade(kVergiIadesi, IkiOndalikPozitif(kVergiIadesi), {kVergiIadesi});
  t.ifade(kIadeDamga, IkiOndalikPozitif(kIadeDamga), {kIadeDamga});
  t.ifade(kNet, IkiOndalikPozitif(kNet), {kNet});

  const Kosul temel = kisiAyKosulu(k, QStringLiteral("Per_Sira_No"), aylar);
  // Copied before it is extended, so temel keeps the bare person and month condition that calistir
  // takes as its second argument.
  Kosul kosul = temel;
  // A row with neither income nor deductions does not count. Income is compared at two decimals:
  // 0.004 with no deductions is dropped, while zero income with a deduction of 12 stays in.
  kosul.sql += QStringLiteral(" AND (%1 <> 0 OR Per_KESINTILERTOPLAMI <> 0)").arg(IkiOndalik(kGelir));
  kosul.sutunlar << kGelir << QStringLiteral("Per_KESINTILERTOPLAMI");
  const SutunToplamlari s = t.calistir(kosul, temel);

  // SY moves social and union aid into the salary item, ET moves the retirement-compensation state
  // share into the compensation item, and KV joins the short-term premium to the state pension
  // share. Each switch moves an amount between fields, so the place it leaves must drop it when
  // the new place takes it.
  const bool SY = k.sosyalYardimUcrette, ET = k.emTazm160Hesapta, KV = k.kisaVadeliYaslilikta;
  const Para sosyal = topla(s, {"Per_AileYardimi", "Per_CocukYardimi", "Per_LojmanTazminati", "Per_TayinBedeli",
                                "Per_Tazminat6"});
  const Para sendikaYardimi = s.value(QStringLiteral("Per_SendikaYardimi"));
  const Para gv = s.value(QStringLiteral("Per_GelirVergisi")), dv = s.value(QStringLiteral("Per_DamgaVergisi"));
  const Para iadeDamga = s.value(kIadeDamga), vergiIadesi = s.value(kVergiIadesi);
  const Para lojman = s.value(QStringLiteral("Per_LojmanKesintisi"));
  const Para ekd = s.value(QStringLiteral("Per_EmekliKesenekDevlet")), ekp = s.value(QStringLiteral("Per_EmekliKesenekPersonel"));
  const Para ypd = s.value(QStringLiteral("Per_YaslilikPrimiDevlet")), ypk = s.value(QStringLiteral("Per_YaslilikPrimiKisi"));
  const Para spd = s.value(QStringLiteral("Per_SaglikPrimiDevlet")), spk = s.value(QStringLiteral("Per_SaglikPrimiKisi"));
  const Para kvd = s.value(QStringLiteral("Per_KisaVadeliDevlet"));
  const Para giris = s.value(QStringLiteral("Per_GirisArtisi"));
  // The insured persons' unemployment shares, premiums and state pension share; the others'
  // retirement-compensation state share.
  const Para isd = kosulluDeger(s, "Per_TazminatDevlet"), isk = kosulluDeger(s, "Per_TazminatPersonel");
  // The insured persons' part of devletPayi below. Both must treat the short-term premium alike
  // under KV, because one is subtracted from the other.
  const Para sigortaliDevlet = kosulluDeger(s, "Per_EmekliKesenekDevlet") + kosulluDeger(s, "Per_YaslilikPrimiDevlet") +
                               (KV ? kosulluDeger(s, "Per_KisaVadeliDevlet") : Para());
  // State and personal shares together; the short-term and health premiums are not part of it.
  const Para sigortaliPrim = kosulluDeger(s, "Per_EmekliKesenekDevlet") + kosulluDeger(s, "Per_EmekliKesenekPersonel") +
                             kosulluDeger(s, "Per_YaslilikPrimiDevlet") + kosulluDeger(s, "Per_YaslilikPrimiKisi");
  // Per_TazminatDevlet holds the unemployment share for insured persons and the
  // retirement-compensation share for the others. With a column total of 500, of which 120 belongs
  // to the insured, isd is 120 and tazDevlet 380.
  const Para tazDevlet = s.value(QStringLiteral("Per_TazminatDevlet")) - isd;
  const Para devletPayi = ekd + ypd + (KV ? kvd : Para());
  Para diger;
  for (int i = 1; i <= 10; ++i) diger += s.value(QStringLiteral("Per_Diger_Kes%1").arg(i));

  clsGenelNakitFisi r;
  // With SY set, both aids are added here and their own fields below become zero, so the amount
  // appears once.
  r.dblMaasVeKarsiliklar =
      topla(s, {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_KidemAylik", "Per_EkTutar", "Per_2Gorev", "Per_IlaveOdeme"}) +
      (SY ? sosyal + sendikaYardimi : Para());
  r.dblTabanAylıgi = s.value(QStringLiteral("Per_TabanAylik"));
  r.dblSosyalYardimlar = SY ? Para() : sosyal;
  r.dblSendikaYardimi = SY ? Para() : sendikaYardimi;
  r.dblTazminatVeOduller = topla(s, {"Per_IsGuclugu", "Per_Tazminat3", "Per_Tazminat4", "Per_Tazminat5",
                                     "Per_Tazminat7", "Per_Tazminat8", "Per_Tazminat9", "Per_Tazminat10",
                                     "Per_DilTazminati", "Per_MakamTazminati", "Per_EkOdemeTutari",
                                     "Per_OzellestirmeFarki"}) +
                           (ET ? tazDevlet : Para());
  // Taken from the stored income total of the rows, not added up from the items above.
  r.dblTahakkukToplami = s.value(kGelir);
  r.dblGelirVergisiTevkifati = vergiIadesi;
  r.dblGelirVergisi = gv;
  r.dblDamgaVergisi = dv + iadeDamga;
  r.dblLojmanKirasi = lojman;
  // Equals the sum of the income tax, stamp tax and lodging rent items, with the stamp tax on the
  // refund included as in dblDamgaVergisi.
  r.dblButceGelirleri = gv + dv + iadeDamga + lojman;
  r.dblIcra = s.value(QStringLiteral("Per_Icra"));
  r.dblNafaka = s.value(QStringLiteral("Per_Nafaka"));
  r.dblIlksan = topla(s, {"Per_Ilksan", "Per_IlksanIkraz"});
  r.dblKefalet = s.value(QStringLiteral("Per_Kefalet"));
  r.dblOyak = s.value(QStringLiteral("Per_OYAKkesintisi"));
  r.dblSSKMatrah = s.value(QStringLiteral("Per_Emekli_Matrah"));
  r.dblIssizlikMatrah = s.value(kIssizlikMatrahi);
  r.dblSendika = s.value(QStringLiteral("Per_SendikaAidati"));
  r.dblDisiplin = s.value(QStringLiteral("Per_DisiplinCezasi"));
  r.dblBireyselEmeklilikKesintisi = s.value(QStringLiteral("Per_BireyselEmeklilikKesintisi"));
  r.dblDigerKesintiler = diger;
  // Per_Eczane_Kes has no field of its own and reaches the voucher data only through this total.
  r.dblAdiEmanetler = topla(s, {"Per_Icra", "Per_Ilksan", "Per_Nafaka", "Per_Kefalet", "Per_SendikaAidati",
                                "Per_OYAKkesintisi", "Per_DisiplinCezasi", "Per_Eczane_Kes", "Per_TedaviKesintisi"}) +
                      diger;
  r.dblInzibatiParaCezasi = s.value(QStringLiteral("Per_silahkesintisi"));
  r.dblEmKesPersonel = ekp + ypk;
  r.dblEmKesDevlet = ekd + ypd;
  // What remains of the state share after the insured part, plus the entry increase. With giris
  // 10, devletPayi 1000, sigortaliDevlet 300 and tazDevlet 80 the result is 710, or 630 under ET,
  // where the 80 has gone to dblTazminatVeOduller. The insured 300 is carried by dblEmDevBorc.
  r.dblEmKesDevletBorc = giris + devletPayi - sigortaliDevlet - (ET ? tazDevlet : Para());
  r.dblEmDevBorc = sigortaliDevlet;
  r.dblSgkDevletPayi = devletPayi;
  // Under KV the premium is already inside devletPayi, so its own debit field is zero; otherwise
  // it would be charged twice. The credit field below keeps the amount in both cases.
  r.dblKisaVadeliDevletBorc = KV ? Para() : kvd;
  r.dblKisaVadeliDevlet = kvd;
  r.dblSaglikPrimiDevletBorc = spd;
  r.dblSaglikPrimiDevlet = spd;
  r.dblSaglikPrimiKisi = spk;
  r.dblYuzde25GirisDevlet = giris;
  r.dblYuzde25GirisPersonel = giris;
  r.dblIkraz = s.value(QStringLiteral("Per_Ikraz"));
  r.dblAskerlikBorcu = s.value(QStringLiteral("Per_AskerlikBorcu"));
  r.dblTedaviKatilimPayi = s.value(QStringLiteral("Per_TedaviKesintisi"));
  // Takes the short-term premium whatever KV says. The unemployment shares are added from the
  // insured sums only, so the other persons' retirement compensation, held in the same columns,
  // stays out.
  r.dblEmekliKesenekleri = topla(s, {"Per_Ikraz", "Per_EmekliKesenekDevlet", "Per_EmekliKesenekPersonel",
                                     "Per_YaslilikPrimiDevlet", "Per_YaslilikPrimiKisi", "Per_SaglikPrimiDevlet",
                                     "Per_SaglikPrimiKisi", "Per_KisaVadeliDevlet", "Per_GirisArtisKesintisi",
                                     "Per_AskerlikBorcu", "Per_silahkesintisi"}) +
                           isd + isk;
  // The refund is paid out on top of the net, less its stamp tax: net 1000, refund 50 and stamp
  // tax 0.30 give 1049.70.
  r.dblOdenecekCeklerHesabi = s.value(kNet) + vergiIadesi - iadeDamga;
  r.dblIssizDevBorc = isd;
  r.dblIssizlikDevletA = isd;
  r.dblIssizlikKisi = isk;
  r.dblIssizlikSigortasi = isd + isk;
  r.dblSigortaPrimi = sigortaliPrim;

  // The entry increase of persons promoted within the monthly salary (monthly table only).
  if (bytHesapTip == 1) {
    // A second query is needed because the promotion condition applies to this one column only;
    // added to the main condition it would cut the other totals too.
    Toplamlar artis(k.db, tablo);
    artis.sutun(QStringLiteral("Per_GirisArtisi"));
    Kosul terfi = kosul;
    // The subquery is not tied to the month of the pay row. For months 1 and 2, a person flagged
    // in month 2 has the increases of both months counted.
    terfi.sql += QStringLiteral(
        " AND Per_Sira_No IN (SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay IN (SELECT value FROM json_each(?)) "
        "AND Per_TerfiOldu = 1 AND Per_TerfiMaastaYapildi = 1)");
    // Third parameter, for the month list inside the subquery, after the person and month lists of
    // the base condition.
    terfi.params.add(JsonListe(aylar));
    const Para a = artis.calistir(terfi, temel).value(QStringLiteral("Per_GirisArtisi"));
    r.dblArtisDevletMaas = a;
    r.dblArtisPersonelMaas = a;
  }
  return r;
}

// Works like the monthly run, but on the promotion table for the active month and working year,
// with the lodging compensation as the only social aid. KV plays no part, as no short-term premium
// is read.
clsGenelNakitFisi TerfiRecordsetiOlustur(const KaynakBaglami& k) {
  Toplamlar t(k.db, QStringLiteral("Personel_Terfii"));
  sutunlar(t, {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_KidemTutar", "Per_EkTutar", "Per_Terfii_Lojman",
               "Per_Terfii_IsGuclugu", "Per_Terfii_Egitim", "Per_Terfii_OzelHizmet", "Per_Terfii_Tazminat5",
               "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9",
               "Per_Terfii_Tazminat10", "per_terfii_makam_taz", "Per_Taz_Yirmi", "Per_Toplam", "Per_GelirVergisi",
               "Per_DamgaVergisi", "Per_Tasarruf_2", "Per_Emeklilik_15", "Per_Emeklilik_20",
               "Per_YaslilikPrimiKisi", "Per_YaslilikPrimiDevlet", "Per_Artis_100_1", "Per_Artis_100_2",
               "Per_SaglikPrimiDevlet", "Per_SaglikPrimiKisi", "Per_BireyselEmeklilikKesintisi", "Per_Net"});
  kosullu(t, kisilerden(QStringLiteral("Per_Sira_No"), sigortalilar(k)), {"Per_Emeklilik_20", "Per_YaslilikPrimiDevlet"});
  const Kosul temel = kisiAyKosulu(k, QStringLiteral("Per_Sira_No"), {k.aktifAy});
  Kosul kosul = temel;
  // The month index alone does not tell the years apart, so the year is matched as well; it is
  // bound as text. The base condition stays without it.
  kosul.sql += QStringLiteral(" AND Per_Yil = ?");
  kosul.params.add(QString::number(k.calismaYili));
  kosul.sutunlar << QStringLiteral("Per_Yil");
  const SutunToplamlari s = t.calistir(kosul, temel);

  const bool SY = k.sosyalYardimUcrette, ET = k.emTazm160Hesapta;
  const Para lojman = s.value(QStringLiteral("Per_Terfii_Lojman"));
  const Para tazYirmi = s.value(QStringLiteral("Per_Taz_Yirmi"));
  const Para gv = s.value(QStringLiteral("Per_GelirVergisi")), dv = s.value(QStringLiteral("Per_DamgaVergisi"));
  const Para e20 = s.value(QStringLiteral("Per_Emeklilik_20")), e15 = s.value(QStringLiteral("Per_Emeklilik_15"));
  const Para ypd = s.value(QStringLiteral("Per_YaslilikPrimiDevlet")), ypk = s.value(QStringLiteral("Per_YaslilikPrimiKisi"));
  const Para spd = s.value(QStringLiteral("Per_SaglikPrimiDevlet"));
  const Para artis = s.value(QStringLiteral("Per_Artis_100_1"));

  clsGenelNakitFisi r;
  // SY decides whether the lodging compensation is counted here or in dblSosyalYardimlar, never in
  // both.
  r.dblMaasVeKarsiliklar =
      topla(s, {"Per_Tutar", "Per_Sozlesme_Tutari", "Per_KidemTutar", "Per_EkTutar"}) + (SY ? lojman : Para());
  r.dblSosyalYardimlar = SY ? Para() : lojman;
  r.dblTazminatVeOduller = topla(s, {"Per_Terfii_IsGuclugu", "Per_Terfii_Egitim", "Per_Terfii_OzelHizmet",
                                     "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7",
                                     "Per_Terfii_Tazminat8", "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10",
                                     "per_terfii_makam_taz"}) +
                           (ET ? tazYirmi : Para());
  r.dblTahakkukToplami = s.value(QStringLiteral("Per_Toplam"));
  r.dblGelirVergisi = gv;
  r.dblDamgaVergisi = dv;
  r.dblButceGelirleri = gv + dv;
  r.dblKefalet = s.value(QStringLiteral("Per_Tasarruf_2"));
  r.dblEmKesPersonel = e15 + ypk;
  r.dblEmKesDevlet = e20 + ypd;
  const Para sigortaliDevlet = kosulluDeger(s, "Per_Emeklilik_20") + kosulluDeger(s, "Per_YaslilikPrimiDevlet");
  // Same balance as in the monthly run: increase plus state shares, less the insured part shown in
  // dblEmDevBorc, and less Per_Taz_Yirmi when ET has put it under compensations.
  r.dblEmKesDevletBorc = artis + e20 + ypd - sigortaliDevlet - (ET ? tazYirmi : Para());
  r.dblEmDevBorc = sigortaliDevlet;
  r.dblSgkDevletPayi = e20 + ypd;
  r.dblSaglikPrimiDevletBorc = spd;
  r.dblSaglikPrimiDevlet = spd;
  r.dblSaglikPrimiKisi = s.value(QStringLiteral("Per_SaglikPrimiKisi"));
  r.dblYuzde100ArtisDevlet = artis;
  r.dblYuzde100ArtisPersonel = artis;
  r.dblBireyselEmeklilikKesintisi = s.value(QStringLiteral("Per_BireyselEmeklilikKesintisi"));
  // Uses Per_Artis_100_2, while the two increase fields above show Per_Artis_100_1. The health
  // premiums stay in their own fields.
  r.dblEmekliKesenekleri = e20 + e15 + ypd + ypk + s.value(QStringLiteral("Per_Artis_100_2"));
  r.dblOdenecekCeklerHesabi = s.value(kNet);
  return r;
}

// Sums the extra-lesson rows of ekDersAyi, which may differ from the active month. The person's
// kind is taken from the lesson row itself, so no lookup in Personel_Genel is needed.
clsGenelNakitFisi EkDersRecordsetiOlustur(const KaynakBaglami& k) {
  Toplamlar t(k.db, QStringLiteral("Ekders_Hesaplari"));
  sutunlar(t, {"UcretToplami", "TahakkukToplami", "AsgariGecimIndirimi", "GelirVergisi", "DamgaVergisi",
               "IcraKesintisi", "NafakaKesintisi", "SGK_Matrahi", "BireyselEmeklilikKesintisi", "SGK_YaslilikPrimiKisi",
               "SGK_YaslilikPrimiDevlet", "SGK_IssizlikDevlet", "SGK_IssizlikKisi", "SGK_KisaVadeliDevlet",
               "SGK_SaglikPrimiDevlet", "SGK_SaglikPrimiKisi", "NetTutar"});
  // The split between civil servants and insured staff applies only when bytSSK is 1 and
  // normalPersonel is set; normalPersonel alone has no effect.
  const bool K1 = k.bytSSK == 1, NP = K1 && k.normalPersonel, KV = k.kisaVadeliYaslilikta;
  const QStringList tur{QStringLiteral("Per_Ucretli")};
  // SigortaliUcret and MemurUcret exist in the result only under NP, and the fields below read
  // them under the same flag.
  if (NP) {
    t.ifade(QStringLiteral("SigortaliUcret"),
            QStringLiteral("CASE WHEN Per_Ucretli IN (2, 3, 5, 6, 7, 9, 10, 11) THEN %1 END").arg(OnBinde("UcretToplami")),
            tur);
    t.ifade(QStringLiteral("MemurUcret"),
            QStringLiteral("CASE WHEN Per_Ucretli IN (0, 1, 4, 8) THEN %1 END").arg(OnBinde("UcretToplami")), tur);
  }
  // The rows of civil servants' kinds (no premiums are calculated for them) apart.
  kosullu(t, QStringLiteral("Per_Ucretli NOT IN (%1)").arg(SgkSigortaliTurListesi()),
          {"SGK_YaslilikPrimiDevlet", "SGK_IssizlikDevlet", "SGK_KisaVadeliDevlet"}, tur);
  t.ifade(kIssizlikMatrahi,
          QStringLiteral("CASE WHEN Per_Ucretli IN (%1) THEN %2 END")
              .arg(turListesi(issizlikOdeyenTur), OnBinde(QStringLiteral("SGK_Matrahi"))),
          tur);
  // A separate premium base for kinds 3 and 6, registered and read only when bytSSK is 1.
  if (K1)
    t.ifade(QStringLiteral("EmekliMatrah"),
            QStringLiteral("CASE WHEN Per_Ucretli IN (3, 6) THEN %1 END").arg(OnBinde("SGK_Matrahi")), tur);
  const Kosul kosul = kisiAyKosulu(k, QStringLiteral("Per_Sira_No"), {k.ekDersAyi});
  // Nothing narrows the rows here, so the same condition serves as both arguments.
  const SutunToplamlari s = t.calistir(kosul, kosul);

  const Para gv = s.value(QStringLiteral("GelirVergisi")), dv = s.value(QStringLiteral("DamgaVergisi"));
  const Para ypd = s.value(QStringLiteral("SGK_YaslilikPrimiDevlet")), ypk = s.value(QStringLiteral("SGK_YaslilikPrimiKisi"));
  const Para spd = s.value(QStringLiteral("SGK_SaglikPrimiDevlet")), spk = s.value(QStringLiteral("SGK_SaglikPrimiKisi"));
  const Para kvd = s.value(QStringLiteral("SGK_KisaVadeliDevlet"));
  const Para isd = s.value(QStringLiteral("SGK_IssizlikDevlet")), isk = s.value(QStringLiteral("SGK_IssizlikKisi"));
  const Para agi = s.value(QStringLiteral("AsgariGecimIndirimi"));

  clsGenelNakitFisi r;
  // With civil servants' fees of 300 and insured fees of 200, NP puts 300 here and 200 under extra
  // lessons; without NP this is zero and extra lessons show the whole UcretToplami.
  r.dblMaasVeKarsiliklar = NP ? s.value(QStringLiteral("MemurUcret")) : Para();
  r.dblTahakkukToplami = s.value(QStringLiteral("TahakkukToplami"));
  r.dblEkDersUcretleri = NP ? s.value(QStringLiteral("SigortaliUcret")) : s.value(QStringLiteral("UcretToplami"));
  r.dblGelirVergisiTevkifati = agi;
  r.dblGelirVergisi = gv;
  r.dblDamgaVergisi = dv;
  r.dblButceGelirleri = gv + dv;
  r.dblIcra = s.value(QStringLiteral("IcraKesintisi"));
  r.dblNafaka = s.value(QStringLiteral("NafakaKesintisi"));
  r.dblSSKMatrah = s.value(QStringLiteral("SGK_Matrahi"));
  r.dblSSKMatrahEmekli = K1 ? s.value(QStringLiteral("EmekliMatrah")) : Para();
  r.dblIssizlikMatrah = s.value(kIssizlikMatrahi);
  r.dblBireyselEmeklilikKesintisi = s.value(QStringLiteral("BireyselEmeklilikKesintisi"));
  r.dblAdiEmanetler = s.value(QStringLiteral("IcraKesintisi"));
  r.dblEmKesPersonel = ypk;
  r.dblEmKesDevlet = ypd;
  const Para memurYpd = kosulluDeger(s, "SGK_YaslilikPrimiDevlet"), memurIsd = kosulluDeger(s, "SGK_IssizlikDevlet");
  const Para memurKvd = KV ? kosulluDeger(s, "SGK_KisaVadeliDevlet") : Para();
  // Premium amounts found on rows of kinds that are not insured are kept out of the insured debit
  // items and gathered here. The same amounts are subtracted in dblEmDevBorc and dblIssizDevBorc,
  // so the three together still give the full state shares.
  r.dblEmKesDevletBorc = memurYpd + memurIsd + memurKvd;
  // With ypd 110, of which 10 is on civil servants' rows, and KV off, this is 100 and the 10 is in
  // dblEmKesDevletBorc. memurKvd is already zero when KV is off, so the subtraction matches what
  // was added.
  r.dblEmDevBorc = ypd + (KV ? kvd : Para()) - memurYpd - memurKvd;
  r.dblSgkDevletPayi = ypd + (KV ? kvd : Para());
  r.dblKisaVadeliDevletBorc = KV ? Para() : kvd;
  r.dblKisaVadeliDevlet = kvd;
  r.dblSaglikPrimiDevletBorc = spd;
  r.dblSaglikPrimiDevlet = spd;
  r.dblSaglikPrimiKisi = spk;
  // Filled only when bytSSK is 1; it then equals dblSigortaPrimi plus dblIssizlikSigortasi.
  r.dblEmekliKesenekleri = K1 ? ypd + ypk + spd + spk + kvd + isd + isk : Para();
  // The minimum living allowance is paid out together with the net amount, and is also shown as
  // dblGelirVergisiTevkifati.
  r.dblOdenecekCeklerHesabi = agi + s.value(QStringLiteral("NetTutar"));
  r.dblIssizDevBorc = isd - memurIsd;
  r.dblIssizlikDevletA = isd;
  r.dblIssizlikKisi = isk;
  r.dblIssizlikSigortasi = isd + isk;
  r.dblSigortaPrimi = ypd + ypk + spd + spk + kvd;
  return r;
}

// Person numbers are in Per_No in this table, unlike the Per_Sira_No of the others. Sums are built
// in C++ under the same column names, so the fields are filled as in the other runs.
clsGenelNakitFisi FazlaMesaiRecordsetiOlustur(const KaynakBaglami& k) {
  // The overtime table keeps five of its amounts as regional text: every value is read through
  // the amount reader row by row, then summed.
  static const char* const kSutunlar[] = {"toplamUcret",       "tahToplami",          "gelirVergisi",
                                          "damgaVergisi",      "eleGecen",            "YaslilikPrimiDevlet",
                                          "YaslilikPrimiKisi", "SaglikPrimiDevlet",   "SaglikPrimiKisi",
                                          "KisaVadeliDevlet"};
  QStringList adlar;
  for (const char* a : kSutunlar) adlar << QString::fromLatin1(a);
  const QString tablo = QStringLiteral("Personel_FazlaMesai");
  const Kosul kosul = kisiAyKosulu(k, QStringLiteral("Per_No"), {k.aktifAy});
  SutunToplamlari s;
  QString eksik;
  // A missing column would make the plain SELECT fail, so the columns are checked first, including
  // those of the condition.
  if (!SutunlarVar(k.db, tablo, adlar + kosul.sutunlar, &eksik)) {
    // The empty-table rule of the aggregate queries.
    Toplamlar t(k.db, tablo);
    // The expression is a constant, but the real column is still named as required, so calistir
    // can apply its rule to it. If it returns, s stays empty and all amounts below read as zero.
    for (const QString& a : adlar) t.ifade(a, QStringLiteral("0"), {a});
    t.calistir(kosul, kosul);  // throws when the table has rows of these persons
  } else {
    mvx::db::Cursor c = k.db.query(QStringLiteral("SELECT %1 FROM Personel_FazlaMesai WHERE %2")
                                       .arg(adlar.join(QStringLiteral(", ")), kosul.sql),
                                   kosul.params);
    // The SELECT lists the columns in the order of adlar, so index i names both the value and its
    // sum.
    while (c.next())
      for (int i = 0; i < adlar.size(); ++i) s[adlar.at(i)] += MGenel::NullToCurrency(c.value(i));
  }

  const bool KV = k.kisaVadeliYaslilikta;
  const Para gv = s.value(QStringLiteral("gelirVergisi")), dv = s.value(QStringLiteral("damgaVergisi"));
  const Para ypd = s.value(QStringLiteral("YaslilikPrimiDevlet")), ypk = s.value(QStringLiteral("YaslilikPrimiKisi"));
  const Para spd = s.value(QStringLiteral("SaglikPrimiDevlet"));
  const Para kvd = s.value(QStringLiteral("KisaVadeliDevlet"));

  clsGenelNakitFisi r;
  r.dblMaasVeKarsiliklar = s.value(QStringLiteral("toplamUcret"));
  r.dblTahakkukToplami = s.value(QStringLiteral("tahToplami"));
  r.dblGelirVergisi = gv;
  r.dblDamgaVergisi = dv;
  r.dblButceGelirleri = gv + dv;
  r.dblEmKesPersonel = ypk;
  r.dblEmKesDevlet = ypd;
  // Overtime is paid to insured staff (4/C): their premiums are the SGK item's.
  r.dblEmDevBorc = ypd + (KV ? kvd : Para());
  // Same amount as the insured debit, since all overtime premiums go there; dblEmKesDevletBorc is
  // not set in this run.
  r.dblSgkDevletPayi = r.dblEmDevBorc;
  r.dblKisaVadeliDevletBorc = KV ? Para() : kvd;
  r.dblKisaVadeliDevlet = kvd;
  r.dblSaglikPrimiDevletBorc = spd;
  r.dblSaglikPrimiDevlet = spd;
  r.dblSaglikPrimiKisi = s.value(QStringLiteral("SaglikPrimiKisi"));
  // Old-age premiums only; health and short-term premiums are left to their own fields.
  r.dblEmekliKesenekleri = ypd + ypk;
  r.dblOdenecekCeklerHesabi = s.value(QStringLiteral("eleGecen"));
  return r;
}

// Adds up the stamp tax of the persons whose promotion net is negative in the active month and
// year. The test is made on the person's total, not on single rows: nets of -50 and 20 make -30,
// so the tax of both rows counts.
Para NegatifTerfiDamgaToplami(const KaynakBaglami& k) {
  const QString tablo = QStringLiteral("Personel_Terfii");
  // Missing columns give zero here without an error, unlike in the overtime run.
  if (!SutunlarVar(k.db, tablo, {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), QStringLiteral("Per_Yil"),
                                 QStringLiteral("Per_Net"), QStringLiteral("Per_DamgaVergisi")}))
    return {};
  Para toplam;
  // Grouping by person gives one net and one tax sum for each, in ten-thousandths.
  mvx::db::Cursor c = k.db.query(
      QStringLiteral("SELECT SUM(%1), SUM(%2) FROM Personel_Terfii WHERE Per_Sira_No IN (SELECT value FROM json_each(?)) "
                     "AND Per_Ay = ? AND Per_Yil = ? GROUP BY Per_Sira_No")
          .arg(OnBinde(QStringLiteral("Per_Net")), OnBinde(QStringLiteral("Per_DamgaVergisi"))),
      {JsonListe(k.kisiler), k.aktifAy, QString::number(k.calismaYili)});
  while (c.next()) {
    const double net = c.value(0).toDouble();
    // A sum is NULL when all its values are NULL, and such a person is skipped. The sum is read as
    // a double and rounded to a whole number of ten-thousandths, so 123400 becomes 12.34; the
    // scale does not affect the sign test on the net.
    if (!c.isNull(0) && net < 0 && !c.isNull(1)) toplam += Para::fromTenThousandths(std::llround(c.value(1).toDouble()));
  }
  return toplam;
}

}  // namespace NakitFisi
