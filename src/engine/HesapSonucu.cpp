/*
 * Ties the fields of a HesapSonucu to the column names of the two monthly result tables. One
 * function builds the column list, taking the premium rates from a separate table of members, and
 * feeds two bindings that are made on first use and shared from then on. Copying a person's rates
 * into a result goes through the same member table, so binding and copy both depend on the order
 * of Odenen::PrimOraniSutunlari(). Callers choose a binding by table name, and an unknown name
 * throws.
 */
#include "engine/HesapSonucu.h"

#include <iterator>
#include <stdexcept>

#include "common/Okuyucular.h"

namespace Hesaplama {

using S = HesapSonucu;

namespace {

// The members of the premium rates, in the order of Odenen::PrimOraniSutunlari(), which names them.
constexpr double S::*kPrimOraniUyeleri[] = {
    &S::Per_PrimOrani_SskDevlet,      &S::Per_PrimOrani_SskKisi,          &S::Per_PrimOrani_EmekliDevlet,
    &S::Per_PrimOrani_EmekliKisi,     &S::Per_PrimOrani_IssizlikDevlet,   &S::Per_PrimOrani_IssizlikKisi,
    &S::Per_PrimOrani_YaslilikDevlet, &S::Per_PrimOrani_YaslilikKisi,     &S::Per_PrimOrani_SaglikDevlet,
    &S::Per_PrimOrani_SaglikKisi,     &S::Per_PrimOrani_KisaVadeliDevlet, &S::Per_PrimOrani_KisaVadeliEmekli};
// Both loops over the rates take their bound from PrimOraniSutunlari() and use the index on this
// table too, so the two must be equally long. The assertion fixes the length of this side only. It
// doesn't check the order: all members are doubles, so two swapped entries would compile and put
// each rate under the other's column name.
static_assert(std::size(kPrimOraniUyeleri) == 12);

// Builds the full column list, the same for both tables. Each entry pairs a column name with the
// member that holds its value. The compiler checks the member but not the string, so a misspelt
// name shows only when the database is used. A new result column needs a field in HesapSonucu and
// an entry here; without the entry neither binding knows the column.
std::vector<SonucAlani> alanlar() {
  // Numbered columns stand beside their unnumbered namesakes as separate fields, as Per_Icra does
  // beside Per_Icra1 to Per_Icra6, so each has its own entry. Close names such as
  // Per_AsgariVergiIstisnasi_Yillik and Per_AsgariVergiIstisnasi_GV are different amounts too;
  // take care to pair each string with its own member.
  std::vector<SonucAlani> l = {
          {u"Per_Sira_No", &S::Per_Sira_No},
          {u"Per_Ay", &S::Per_Ay},
          {u"Per_FiiliDerece", &S::Per_FiiliDerece},
          {u"Per_FiiliKademe", &S::Per_FiiliKademe},
          {u"Per_FiiliGosterge", &S::Per_FiiliGosterge},
          {u"Per_FiiliEkGosterge", &S::Per_FiiliEkGosterge},
          {u"Per_EmekliDerece", &S::Per_EmekliDerece},
          {u"Per_EmekliKademe", &S::Per_EmekliKademe},
          {u"Per_EmekliGosterge", &S::Per_EmekliGosterge},
          {u"Per_EmekliEkGosterge", &S::Per_EmekliEkGosterge},
          {u"Per_KidemYili", &S::Per_KidemYili},
          {u"Per_Tutar", &S::Per_Tutar},
          {u"Per_EkTutar", &S::Per_EkTutar},
          {u"Per_TabanAylik", &S::Per_TabanAylik},
          {u"Per_Sozlesme_Tutari", &S::Per_Sozlesme_Tutari},
          {u"Per_SskGun", &S::Per_SskGun},
          {u"Per_EksikGun", &S::Per_EksikGun},
          {u"Per_EksikGunNedeni", &S::Per_EksikGunNedeni},
          {u"Per_IstirahatSuresindeCalismadi", &S::Per_IstirahatSuresindeCalismadi},
          {u"Per_IstenCikisNedeni", &S::Per_IstenCikisNedeni},
          {u"Per_KidemAylik", &S::Per_KidemAylik},
          {u"Per_DilTazminati", &S::Per_DilTazminati},
          {u"Per_DilTazminati1", &S::Per_DilTazminati1},
          {u"Per_DilTazminati2", &S::Per_DilTazminati2},
          {u"Per_DilTazminati3", &S::Per_DilTazminati3},
          {u"Per_DilTazminati4", &S::Per_DilTazminati4},
          {u"Per_DilTazminati5", &S::Per_DilTazminati5},
          {u"Per_DilTazminati6", &S::Per_DilTazminati6},
          {u"Per_DilTazminati7", &S::Per_DilTazminati7},
          {u"Per_EmekliKesenekDevlet", &S::Per_EmekliKesenekDevlet},
          {u"Per_EmekliKesenekPersonel", &S::Per_EmekliKesenekPersonel},
          {u"Per_YaslilikPrimiDevlet", &S::Per_YaslilikPrimiDevlet},
          {u"Per_SaglikPrimiDevlet", &S::Per_SaglikPrimiDevlet},
          {u"Per_YaslilikPrimiKisi", &S::Per_YaslilikPrimiKisi},
          {u"Per_SaglikPrimiKisi", &S::Per_SaglikPrimiKisi},
          {u"Per_KisaVadeliDevlet", &S::Per_KisaVadeliDevlet},
          {u"Per_EkOdemeTutari", &S::Per_EkOdemeTutari},
          {u"Per_SendikaYardimi", &S::Per_SendikaYardimi},
          {u"Per_AileYardimi", &S::Per_AileYardimi},
          {u"Per_CocukYardimi", &S::Per_CocukYardimi},
          {u"Per_CocukYardimi_0_6", &S::Per_CocukYardimi_0_6},
          {u"Per_CocukYardimi_7_18", &S::Per_CocukYardimi_7_18},
          {u"Per_EgitimTazminati", &S::Per_EgitimTazminati},
          {u"Per_OzelHizmetTazminati", &S::Per_OzelHizmetTazminati},
          {u"Per_Ohal", &S::Per_Ohal},
          {u"Per_OHALtazminati", &S::Per_OHALtazminati},
          {u"Per_Tazminat3", &S::Per_Tazminat3},
          {u"Per_Tazminat4", &S::Per_Tazminat4},
          {u"Per_Tazminat5", &S::Per_Tazminat5},
          {u"Per_Tazminat6", &S::Per_Tazminat6},
          {u"Per_Tazminat7", &S::Per_Tazminat7},
          {u"Per_Tazminat8", &S::Per_Tazminat8},
          {u"Per_Tazminat9", &S::Per_Tazminat9},
          {u"Per_Tazminat10", &S::Per_Tazminat10},
          {u"Per_isGuclugu", &S::Per_isGuclugu},
          {u"Per_2Gorev", &S::Per_2Gorev},
          {u"Per_SabitEkOdeme", &S::Per_SabitEkOdeme},
          {u"Per_IlaveOdeme", &S::Per_IlaveOdeme},
          {u"Per_TasarrufDevlet", &S::Per_TasarrufDevlet},
          {u"Per_LojmanTazminati", &S::Per_LojmanTazminati},
          {u"Per_GirisArtisi", &S::Per_GirisArtisi},
          {u"Per_TayinBedeli", &S::Per_TayinBedeli},
          {u"Per_MakamTazminati", &S::Per_MakamTazminati},
          {u"Per_GelirlerToplami", &S::Per_GelirlerToplami},
          {u"Per_Sakatlik", &S::Per_Sakatlik},
          {u"Per_GelirVergisi", &S::Per_GelirVergisi},
          {u"Per_DamgaVergisi", &S::Per_DamgaVergisi},
          {u"Per_DamgaVergisiMatrahi", &S::Per_DamgaVergisiMatrahi},
          {u"Per_KonutKesintisi", &S::Per_KonutKesintisi},
          {u"Per_Ikraz", &S::Per_Ikraz},
          {u"Per_Icra", &S::Per_Icra},
          {u"Per_Eczane_Kes", &S::Per_Eczane_Kes},
          {u"Per_TedaviKesintisi", &S::Per_TedaviKesintisi},
          {u"Per_Ilksan", &S::Per_Ilksan},
          {u"Per_Nafaka", &S::Per_Nafaka},
          {u"Per_IlksanIkraz", &S::Per_IlksanIkraz},
          {u"Per_AskerlikBorcu", &S::Per_AskerlikBorcu},
          {u"Per_Askerlik_Ind", &S::Per_Askerlik_Ind},
          {u"Per_LojmanKesintisi", &S::Per_LojmanKesintisi},
          {u"Per_GirisArtisKesintisi", &S::Per_GirisArtisKesintisi},
          {u"Per_Kefalet", &S::Per_Kefalet},
          {u"Per_OyakKesintisi", &S::Per_OyakKesintisi},
          {u"Per_KesintilerToplami", &S::Per_KesintilerToplami},
          {u"Per_TazminatDevlet", &S::Per_TazminatDevlet},
          {u"Per_TazminatPersonel", &S::Per_TazminatPersonel},
          {u"Per_tasarrufmatrahi", &S::Per_tasarrufmatrahi},
          {u"Per_asgariucretFarki", &S::Per_asgariucretFarki},
          {u"Per_saymanlikara", &S::Per_saymanlikara},
          {u"Per_emtemg", &S::Per_emtemg},
          {u"Per_artiskesintisi", &S::Per_artiskesintisi},
          {u"Per_silahkesintisi", &S::Per_silahkesintisi},
          {u"Per_yillikgvmatrahi", &S::Per_yillikgvmatrahi},
          {u"Per_AsgariVergiIstisnasi_Yillik", &S::Per_AsgariVergiIstisnasi_Yillik},
          {u"Per_disiplincezasi", &S::Per_disiplincezasi},
          {u"Per_sendikaaidati", &S::Per_sendikaaidati},
          {u"Per_SendikaAidati1", &S::Per_SendikaAidati1},
          {u"Per_SendikaAidati2", &S::Per_SendikaAidati2},
          {u"Per_SendikaAidati3", &S::Per_SendikaAidati3},
          {u"Per_aylikindirimtoplami", &S::Per_aylikindirimtoplami},
          {u"Per_fazlacalisma", &S::Per_fazlacalisma},
          {u"Per_AsgariGecimIndirimi", &S::Per_AsgariGecimIndirimi},
          {u"Per_AsgariDamgaIstisnasi", &S::Per_AsgariDamgaIstisnasi},
          {u"Per_AsgariVergiIstisnasi_GV", &S::Per_AsgariVergiIstisnasi_GV},
          {u"Per_AsgariDamgaIstisnasi_DV", &S::Per_AsgariDamgaIstisnasi_DV},
          {u"Per_artis", &S::Per_artis},
          {u"Per_Gelir_Vergisi_Dilim_1", &S::Per_Gelir_Vergisi_Dilim_1},
          {u"Per_Gelir_Vergisi_Dilim_2", &S::Per_Gelir_Vergisi_Dilim_2},
          {u"Per_Gelir_Vergisi_Dilim_3", &S::Per_Gelir_Vergisi_Dilim_3},
          {u"Per_Gelir_Vergisi_Dilim_4", &S::Per_Gelir_Vergisi_Dilim_4},
          {u"Per_Gelir_Vergisi_Dilim_5", &S::Per_Gelir_Vergisi_Dilim_5},
          {u"Per_GelirVergisi1", &S::Per_GelirVergisi1},
          {u"Per_GelirVergisi2", &S::Per_GelirVergisi2},
          {u"Per_GelirVergisi3", &S::Per_GelirVergisi3},
          {u"Per_GelirVergisi4", &S::Per_GelirVergisi4},
          {u"Per_GelirVergisi5", &S::Per_GelirVergisi5},
          {u"Per_Diger_Kes1", &S::Per_Diger_Kes1},
          {u"Per_Diger_Kes2", &S::Per_Diger_Kes2},
          {u"Per_Diger_Kes3", &S::Per_Diger_Kes3},
          {u"Per_Diger_Kes4", &S::Per_Diger_Kes4},
          {u"Per_Diger_Kes5", &S::Per_Diger_Kes5},
          {u"Per_Diger_Kes6", &S::Per_Diger_Kes6},
          {u"Per_Diger_Kes7", &S::Per_Diger_Kes7},
          {u"Per_Diger_Kes8", &S::Per_Diger_Kes8},
          {u"Per_Diger_Kes9", &S::Per_Diger_Kes9},
          {u"Per_Diger_Kes10", &S::Per_Diger_Kes10},
          {u"Per_tazminatmatrahi_devlet", &S::Per_tazminatmatrahi_devlet},
          {u"Per_tazminatmatrahi_personel", &S::Per_tazminatmatrahi_personel},
          {u"Per_aylikgvmatrahi", &S::Per_aylikgvmatrahi},
          {u"Per_OzelSigorta", &S::Per_OzelSigorta},
          {u"Per_Bireysel_Emeklilik", &S::Per_Bireysel_Emeklilik},
          {u"Per_BireyselEmeklilikKesintisi", &S::Per_BireyselEmeklilikKesintisi},
          {u"Per_Net", &S::Per_Net},
          {u"Per_OzellestirmeFarki", &S::Per_OzellestirmeFarki},
          {u"Per_VergiIadesi", &S::Per_VergiIadesi},
          {u"Per_VergiIadesi_DamgaVergisi", &S::Per_VergiIadesi_DamgaVergisi},
          {u"Per_Icra1", &S::Per_Icra1},
          {u"Per_Icra2", &S::Per_Icra2},
          {u"Per_Icra3", &S::Per_Icra3},
          {u"Per_Icra4", &S::Per_Icra4},
          {u"Per_Icra5", &S::Per_Icra5},
          {u"Per_Icra6", &S::Per_Icra6},
          {u"Per_Emekli_Matrah", &S::Per_Emekli_Matrah},
          {u"Per_SGK_Tazminat_Tutari", &S::Per_SGK_Tazminat_Tutari},
  };
  const auto sutunlar = Odenen::PrimOraniSutunlari();
  // The rates follow the fixed columns, with their names taken from Odenen so that they aren't
  // spelled a second time here. Index 0 pairs the first name with Per_PrimOrani_SskDevlet, index
  // 11 the twelfth with Per_PrimOrani_KisaVadeliEmekli.
  for (size_t i = 0; i < sutunlar.size(); ++i) l.push_back({sutunlar[i].ad, kPrimOraniUyeleri[i]});
  return l;
}

}  // namespace

// The returned reference points to a static object, so callers may keep it while the program runs
// and need not free it. The first call builds both bindings, whichever table it asks for; C++
// guarantees that this happens once even when several threads arrive together.
const mvx::db::RecordBinding<HesapSonucu>& SonucBaglantisi(const QString& tablo) {
  // Both tables have the same columns; the descriptions are made once and never change.
  static const mvx::db::RecordBinding<HesapSonucu> aylik(QStringLiteral("Personel_Aylik_Hesap"), alanlar(),
                                                         mvx::common::KayitOkuyuculari());
  // Differs from the monthly binding in its table name only. A column that exists in just one of
  // the two tables would need separate lists, because alanlar() doesn't know which table it
  // serves.
  static const mvx::db::RecordBinding<HesapSonucu> kistel(QStringLiteral("Personel_Kistel"), alanlar(),
                                                          mvx::common::KayitOkuyuculari());
  // Compares with the name stored in the binding, ignoring letter case, so "personel_kistel" finds
  // this one as well.
  if (tablo.compare(kistel.table(), Qt::CaseInsensitive) == 0) return kistel;
  if (tablo.compare(aylik.table(), Qt::CaseInsensitive) == 0) return aylik;
  // There is no default table: an empty or misspelt name throws, with the name in the message,
  // rather than letting a caller work on the wrong table. The type is std::invalid_argument, so a
  // handler for IsHatasi alone should not be counted on to catch it.
  throw std::invalid_argument(("no result table " + tablo).toStdString());
}

// Overwrites the twelve rate fields of the result and leaves its other fields as they are. The
// values are copied as they stand, without rounding or scaling.
void PrimOranlariniYaz(HesapSonucu& s, const Odenen::PrimOranlari& o) {
  const auto sutunlar = Odenen::PrimOraniSutunlari();
  // One index serves both sides: for i = 1 the member named by the second column description is
  // read from `o` and stored in Per_PrimOrani_SskKisi. A change of order in PrimOraniSutunlari()
  // therefore has to be repeated in kPrimOraniUyeleri.
  for (size_t i = 0; i < sutunlar.size(); ++i) s.*kPrimOraniUyeleri[i] = o.*sutunlar[i].uye;
}

// Names the three numbered union dues columns in order, so index 0 is Per_SendikaAidati1. The
// unnumbered Per_sendikaaidati isn't among them. The strings repeat those in alanlar(), and a
// renamed column must be changed in both places. The list is built on the first call and shared by
// reference afterwards.
const QStringList& SendikaAidatSutunlari() {
  static const QStringList s{QStringLiteral("Per_SendikaAidati1"), QStringLiteral("Per_SendikaAidati2"),
                             QStringLiteral("Per_SendikaAidati3")};
  return s;
}

}  // namespace Hesaplama
