/*
 * Supplies the result screen of one person and month with its captions, formulas and totals, and
 * carries out hand corrections and recalculation. Earnings and deductions are addressed by fixed
 * row numbers, which the caption tables, the pairing table and the rules for the totals all share.
 * A correction recomputes the totals from the boxes, leaves a note in the shared database, then
 * updates the result row and marks it in the payroll database. A recalculation picks the run kind
 * from screen and month, calculates, and replaces the stored result in one unit; deleting the old
 * row also drops its correction mark through a trigger.
 */
#include "runs/HesapSonuclari.h"

#include <QDateTime>
#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "constants/SabitBilgileri.h"
#include "engine/AyAdlari.h"
#include "engine/AySabitleri.h"
#include "engine/HesapAyarlari.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "engine/SonucYazici.h"
#include "personnel/PersonelGenel.h"
#include "runs/HesapKisileri.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"
#include "platform/text/Regional.h"

namespace HesapSonuclari {

bool KistelEkrani(const QString& formAdi) { return formAdi == kKistelEkrani; }

bool FarkEkrani(const QString& formAdi) { return formAdi == kFarkEkrani || formAdi == kFarkKurulumEkrani; }

// Decides which table a result is read from and corrected in: partial-month results have a table
// of their own, while normal and difference results share the other.
QString SonucTablosu(const QString& formAdi) {
  return KistelEkrani(formAdi) ? QStringLiteral("Personel_Kistel") : QStringLiteral("Personel_Aylik_Hesap");
}

// Applies the same eligibility rule as the runs, so the reason shown agrees with what a run would
// decide. The general text at the end is for a person who is eligible but has no stored result.
QString SonucYokNedeni(const Donem& donem, const QString& formAdi, qint32 perNo, int ay) {
  using Hesaplama::HesapTuru;
  const bool kistel = KistelEkrani(formAdi);
  // The partial screen is tested first. After it, a month number of 13 or more counts as a
  // difference period from whatever screen it was opened.
  const HesapTuru tur = kistel ? HesapTuru::Kistel : (FarkEkrani(formAdi) || ay >= 13) ? HesapTuru::Fark : HesapTuru::Normal;
  // The leaving date of a difference period is tested against its base month, while the personnel
  // row is still looked up under the period's own number, ay.
  const int takvimAyi = tur == HesapTuru::Fark ? TakvimAyi(donem.BordroDb, ay, 0) : ay;
  // For a number missing from the month, value() returns a default KisiDurumu with kayitVar false,
  // so the missing record needs no separate branch here.
  const MaasHesabi::KisiDurumu kisi = MaasHesabi::KisiDurumlari(donem.BordroDb, ay).value(perNo);
  const MaasHesabi::Uygunluk u = MaasHesabi::HesapUygunlugu(tur, kisi, donem.yil(), takvimAyi);
  if (u != MaasHesabi::Uygunluk::Uygun) return QStringLiteral("Hesaplanmadı: ") + MaasHesabi::UygunlukMetni(u);
  return QStringLiteral("Bu ay için hesap sonucu yok.");
}

// Open when the month shown is the month calculated, from month 2 on. Month 1 stays closed even
// when both numbers agree, and so do the partial and difference screens.
bool KarsilastirmaAcik(const QString& formAdi, int gosterilenAy, int hesapAyi) {
  return gosterilenAy == hesapAyi && gosterilenAy >= 2 && !KistelEkrani(formAdi) && !FarkEkrani(formAdi);
}

// Tells "no amount" from zero: a Null or a text of blanks gives an empty box, while a stored 0
// goes on to be formatted as a number.
QString TutarYazisi(const QVariant& deger) {
  if (mvx::common::bosMu(deger)) return {};
  if (deger.typeId() == QMetaType::QString && deger.toString().trimmed().isEmpty()) return {};
  return MGenel::FormatDecimal(deger);
}

Para KutuDegeri(const QString& metin) { return MGenel::NullToCurrency(metin); }

// Compares the formatted texts, not the stored values, so two amounts that differ just beyond the
// decimals displayed count as equal.
bool GosterimFarkli(const QVariant& a, const QVariant& b) {
  return MGenel::FormatDecimal(a) != MGenel::FormatDecimal(b);
}

namespace {

// A rate of the month as a plain number ("16", "22,5").
QString oran(const Para& p) { return mvx::text::formatGeneral(p); }

}  // namespace

// The type letter may come with blanks or in lower case: " p " gives the same formula as "P". An
// unknown or empty letter gives an empty text, so the row is left without an explanation.
QString TazminatFormulu(const QString& harf) {
  const QString h = harf.trimmed().toUpper();
  if (h == QLatin1String("P")) return QStringLiteral("Maaş-Katsayısı * En.Yük.Dev.Mem.Göstergesi * Puan");
  if (h == QLatin1String("O")) return QStringLiteral("Maaş-Katsayısı * En.Yük.Dev.Mem.Göstergesi * Oran / 100");
  if (h == QLatin1String("T"))
    return QStringLiteral(
        "Sabit Bilgiler'de Tazminat Vergi Dilimleri bölümündeki Ünvan Tazminat tablosunda personelin ünvanına ve "
        "derecesine karşılık gelen tutar alınır.");
  if (h == QLatin1String("E")) return QStringLiteral("Maaş-Katsayısı * Puan");
  if (h == QLatin1String("G")) return QStringLiteral("İş-Güçlüğü-Katsayısı * Puan");
  if (h == QLatin1String("A")) return QStringLiteral("(Aylık-Tutar + Ek-Tutar) * Oran / 100");
  return {};
}

// Fills the rows by fixed index. KazancToplamaGirer, KesintiToplamaGirer and kEslesenler refer to
// the same numbers, so moving a row here without changing them would add the wrong boxes. The kind
// of person alters captions, formulas and the column of the first row, but not the positions. The
// constants may be null; the formulas are then built with the rate left blank.
Satirlar SatirlariHazirla(int tur, const Sabitler::SabitBilgileri* sabit, const MGenel::AyAdlari& adlar) {
  Satirlar s;
  const bool sgk = SgkTuru(tur);
  // Wider than sgk: kinds 4 and 8 get the contract caption and column in row 0 but keep the
  // pension wording in the other rows.
  const bool sozlesme = sgk || tur == 4 || tur == 8;
  // Takes a pointer to the rate's member, so the null test for the constants is made in one place.
  // Calling it with a null sabit is fine and gives an empty text.
  auto r = [&](const Para Sabitler::SabitBilgileri::*alan) { return sabit ? oran(sabit->*alan) : QString(); };
  using SB = Sabitler::SabitBilgileri;

  // Earnings.
  auto& k = s.kazanc;
  QString tutarAciklama;
  if (tur == 4)
    tutarAciklama = QStringLiteral("Sözleşme-Tavanı * Sözleşme-Puani * Kıdeme-Göre-Sözleşme-Oranı");
  else if (sgk)
    tutarAciklama = QStringLiteral("Sözleşme-Tutarı");
  else if (tur == 8)
    tutarAciklama = QStringLiteral("Sözleşme-Göstergesi * Maş-Katsayısı");
  else
    tutarAciklama = QStringLiteral("Maaş-Katsayısı * Fiili-Gösterge");
  // The first row switches its column as well as its caption: contract kinds show
  // Per_Sozlesme_Tutari, the others Per_Tutar. DuzeltmeleriKaydet allows for this by starting both
  // columns at zero.
  k[0] = {sozlesme ? QStringLiteral(" Sözleşme Ücr.") : QStringLiteral(" Aylık Tutar"),
          sozlesme ? QStringLiteral("Per_Sozlesme_Tutari") : QStringLiteral("Per_Tutar"), tutarAciklama};
  k[1] = {QStringLiteral(" Ek Tutar"), QStringLiteral("Per_EkTutar"), QStringLiteral("Maaş-Katsayısı * Fiili-EkGösterge")};
  k[2] = {QStringLiteral(" İş Güçlüğü"), QStringLiteral("Per_IsGuclugu"),
          QStringLiteral("İş-Güçlüğü-Katsayısı * İş-Güçlüğü-Göstergesi")};
  k[3] = {QStringLiteral(" Taban Aylık"), QStringLiteral("Per_TabanAylik"),
          QStringLiteral("Taban-Aylık-Katsayısı * Taban-Aylık-Gostergesi")};
  k[4] = {QStringLiteral(" Kıdem Aylık"), QStringLiteral("Per_KidemAylik"),
          QStringLiteral("Maaş-Aylık-Katsayısı * Kıdem-Aylık_Puanı * Kıdem-Yılı")};
  k[5] = {QStringLiteral(" Dil Tazminatı"), QStringLiteral("Per_DilTazminati"),
          QStringLiteral("Maaş Katsayısı * Yabancı-Dil-Puanı (Yb.Dil Puanı seviyeye göredir)")};
  // Both branches read the same column; just the caption, the base and the rate in the formula
  // depend on the kind.
  k[6] = sgk ? TutarSatiri{QStringLiteral(" SSK Devlet"), QStringLiteral("Per_EmekliKesenekDevlet"),
                           QStringLiteral("SSK-Matrahı * ") + r(&SB::Sb_Normal_SSK_Dev) + QStringLiteral(" / 100")}
             : TutarSatiri{QStringLiteral(" Emekli Devlet"), QStringLiteral("Per_EmekliKesenekDevlet"),
                           QStringLiteral("Emekli-Matrahı * ") + r(&SB::Sb_Emekli_Kesenek_Devlet) + QStringLiteral(" / 100")};
  k[7] = {QStringLiteral(" Aile Yardımı"), QStringLiteral("Per_AileYardimi"),
          QStringLiteral("Maaş-Katsayısı * ") + r(&SB::Sb_Aile_Yardimi)};
  k[8] = {QStringLiteral(" Çocuk Yardımı"), QStringLiteral("Per_CocukYardimi"),
          QStringLiteral("Maaş Katsayısı * ") + r(&SB::Sb_Cocuk_Yardimi)};
  // An empty third text means that the row has no formula to explain; an empty second one, as in
  // deduction rows 3, 20 and 25, means that no single column stands behind it.
  k[9] = {QStringLiteral(" 2.Görev"), QStringLiteral("Per_2Gorev"), {}};
  k[10] = {QStringLiteral(" Lojman Taz."), QStringLiteral("Per_LojmanTazminati"),
           QStringLiteral("Fiili Ek Göstergesine göre Sabitlere girilen tutar alınır.")};
  k[11] = {QStringLiteral(" Giriş Artışı"), QStringLiteral("Per_GirisArtisi"),
           QStringLiteral("Emekli-Matrahı * İşe-İlk-Giriş-Oranı (İşlem Kodu = 01 ise)")};
  k[12] = {QStringLiteral(" Tayın Bedeli"), QStringLiteral("Per_TayinBedeli"), QStringLiteral("Maaş-Katsayısı * Tayın-Bedeli-Puanı")};
  k[13] = {QStringLiteral(" Makam Tazminat"), QStringLiteral("Per_MakamTazminati"),
           QStringLiteral("Maaş-Katsayısı * Makam-Tazminatı-Puanı")};
  // Item numbers start at 1 while the name arrays start at 0, and the rows begin at 14. Item 3
  // takes names[2] and fills row 14; item 10 takes names[9] and fills row 21, just before row 22
  // set below. An item without a name is captioned with its number.
  for (int kalem = 3; kalem <= 10; ++kalem) {
    const QString ad = adlar.TazminatAdlari[size_t(kalem - 1)].trimmed();
    k[size_t(kalem + 11)] = {ad.isEmpty() ? QStringLiteral(" Tazminat (%1)").arg(kalem) : u' ' + ad,
                             QStringLiteral("Per_Tazminat%1").arg(kalem),
                             TazminatFormulu(adlar.TazminatTipleri[size_t(kalem - 1)])};
  }
  // Shown among the earnings but left out of their total by KazancToplamaGirer.
  k[22] = {QStringLiteral(" A.G.İ."), QStringLiteral("Per_VergiIadesi"),
           QStringLiteral("Alacağı A.G.İ. en fazla gelir vergisi kadardır.\nA.G.İ= (((Aylık Asgari Ücret Brüt Tutarı * 12) "
                          "* % Asgari Geçim İndirim Oranı) * % Gelir Vergisi Oranı)/12")};
  k[23] = {sgk ? QStringLiteral(" İşsizlik Devlet") : QStringLiteral(" Em.Taz.Devlet"), QStringLiteral("Per_TazminatDevlet"), {}};
  k[24] = {QStringLiteral(" Ek Ödeme"), QStringLiteral("Per_EkOdemeTutari"), QStringLiteral("Maaş Katsayısı * Ek Ödeme Göstergesi")};
  k[25] = {QStringLiteral(" Sendika Yardımı"), QStringLiteral("Per_SendikaYardimi"), {}};
  k[26] = {QStringLiteral(" Malullük/Yaşlılık Dev"), QStringLiteral("Per_YaslilikPrimiDevlet"), {}};
  k[27] = {QStringLiteral(" Sağlık Primi Devlet"), QStringLiteral("Per_SaglikPrimiDevlet"), {}};
  k[28] = {QStringLiteral(" Kısa Vadeli Sig. Kol."), QStringLiteral("Per_KisaVadeliDevlet"), {}};
  k[29] = {QStringLiteral(" İlave Ödeme"), QStringLiteral("Per_IlaveOdeme"), {}};

  // Deductions.
  auto& d = s.kesinti;
  const QString kesinti = QStringLiteral("Memur Kesinti Bilgilerinde girilen tutar alınır");
  const QString emekliMatrahi =
      QStringLiteral("Emekli-Matrahı = Taban-Aylık + Kıdem-Aylık + Emekli-Aylık-Tutar + Emekli-EkTutar + "
                     "Emekli-Tazminat-Matrahı");
  // Builds the formula of both share rows. The caller passes the pension and the insurance rate,
  // and the kind selects one of them together with the matching base, so rate and base can't get
  // mixed.
  auto pay = [&](const Para SB::*emekli, const Para SB::*ssk) {
    return sgk ? QStringLiteral("SSK-Matrahı * ") + r(ssk) + QStringLiteral(" / 100\nEmekli-Matrahı = Sözleşme-Tutarı")
               : QStringLiteral("Emekli-Matrahı * ") + r(emekli) + QStringLiteral(" / 100\n") + emekliMatrahi;
  };
  d[0] = {QStringLiteral(" Gelir Vergisi"), QStringLiteral("Per_GelirVergisi"),
          QStringLiteral("Aylik-Vergi-Matrahı * Vergi-Oranı\nAylik-Vergi-Matrahı : Tutar + Taban-Aylık + Kıdem-Aylık + "
                         "Ek-Tutar + İşGüçlüğü + 2.Görev + Aylık-Geçim-İndirimi + Em.-Kes-Per + Sakatlık-İndirimi + "
                         "Özel-Sigorta + Askerlik-Kes.")};
  d[1] = {QStringLiteral(" Asg.Gelir Vergi İnd"), QStringLiteral("Per_AsgariVergiIstisnasi_GV"), {}};
  d[2] = {QStringLiteral(" Vergi Matrahı"), QStringLiteral("Per_AylikGVmatrahi"),
          QStringLiteral("Gelir-Vergisi-Matrahı = Aylık-Tutar + Taban-Aylık + Kıdem-Aylık + Ek-Tutar + İşGüçlüğü - "
                         "Aylık Geç. İnd. - Emekli Kes. Kişi - Sakatlık İnd. - Özel Sigorta - Askerlik İnd.")};
  // Has no column of its own and isn't added to the deductions; row 0 carries the tax that counts.
  d[3] = {QStringLiteral(" Top. Gelir Vergisi"), {}, {}};
  d[4] = {QStringLiteral(" Damga Vergisi"), QStringLiteral("Per_DamgaVergisi"),
          QStringLiteral("Damga-Vergisi-Matrahı * Damga-Vergisi-Oranı\nDamga-Vergisi-Matrahı = Aylık-Tutar + "
                         "Taban-Aylık + Kıdem-Aylık + Ek-Tutar + İşGüçlüğü + Lojman-Tazm. + Tayın-Bedeli + Makam-Tazm. + "
                         "2.Görev + Diğer-Tazm. + Yabancıdil-Tazm.")};
  d[5] = {sgk ? QStringLiteral(" SSK Devlet") : QStringLiteral(" Em.Kes.Devlet"), QStringLiteral("Per_EmekliKesenekDevlet"),
          pay(&SB::Sb_Emekli_Kesenek_Devlet, &SB::Sb_Normal_SSK_Dev)};
  d[6] = {sgk ? QStringLiteral(" SSK Personel") : QStringLiteral(" Em.Kes.Pers."), QStringLiteral("Per_EmekliKesenekPersonel"),
          pay(&SB::Sb_Emekli_Kesenek_Personel, &SB::Sb_Normal_SSK_Per)};
  d[7] = {sgk ? QStringLiteral(" SSK Matrahı") : QStringLiteral(" Emekli Matrahı"), QStringLiteral("Per_Emekli_Matrah"),
          QStringLiteral("Taban Aylık + Kıdem Aylık + Emekli Aylık Tutar + Emekli Ek Tutar + Emekli Tazminat Matrahı")};
  d[8] = {QStringLiteral(" Em.Taz.Matrahı"), QStringLiteral("Per_TazminatMatrahi_Devlet"),
          QStringLiteral("En-Yük-Dev-Mem-Göstergesi * Maaş-Katsayısı * Emekli-Tazminat-Oranı")};
  // The caption and rate follow the same test that KesintiToplamaGirer applies: rows 9 and 10
  // count as deductions for the SgkTuru kinds and are mere information for the rest.
  d[9] = sgk ? TutarSatiri{QStringLiteral(" İşsizlik Devlet"), QStringLiteral("Per_TazminatDevlet"),
                           QStringLiteral("SSK-Matrahı * ") + r(&SB::Sb_Issizlik_Dev) + QStringLiteral(" / 100")}
             : TutarSatiri{QStringLiteral(" Em.Taz.Devlet"), QStringLiteral("Per_TazminatDevlet"),
                           QStringLiteral("Emekli-Tazminat-Matrahı * ") + r(&SB::Sb_Emekli_Kesenek_Devlet) +
                               QStringLiteral(" / 100")};
  d[10] = sgk ? TutarSatiri{QStringLiteral(" İşsizlik Kişi"), QStringLiteral("Per_TazminatPersonel"),
                            QStringLiteral("SSK-Matrahı * ") + r(&SB::Sb_Issizlik_Per) + QStringLiteral(" / 100")}
              : TutarSatiri{QStringLiteral(" Em.Taz.Per."), QStringLiteral("Per_TazminatPersonel"),
                            QStringLiteral("Emekli-Tazminat-Matrahı * ") + r(&SB::Sb_Emekli_Kesenek_Personel) +
                                QStringLiteral(" / 100")};
  d[11] = {QStringLiteral(" İkraz"), QStringLiteral("Per_Ikraz"), kesinti};
  d[12] = {QStringLiteral(" İcra"), QStringLiteral("Per_Icra"), kesinti};
  d[13] = {QStringLiteral(" İlksan"), QStringLiteral("Per_Ilksan"),
           QStringLiteral("İlksan-Matrahı * İlksan-Kesinti-Oranı\nİlksan-Matrahı = Aylık-Tutar + Taban-Aylık + Kıdem-Aylık + "
                          "Ek-Tutar + Emekli-Tazminat-Matrahı ")};
  d[14] = {QStringLiteral(" Nafaka"), QStringLiteral("Per_Nafaka"), kesinti};
  d[15] = {QStringLiteral(" ilksan İkraz"), QStringLiteral("Per_IlksanIkraz"), kesinti};
  d[16] = {QStringLiteral(" Askerlik Borcu"), QStringLiteral("Per_AskerlikBorcu"), kesinti};
  d[17] = {QStringLiteral(" Lojman Kes."), QStringLiteral("Per_LojmanKesintisi"), QStringLiteral("Lojman-Birim-Fiyatı * Lojman-Alanı")};
  d[18] = {QStringLiteral(" Giriş Artış Kes."), QStringLiteral("Per_GirisArtisKesintisi"),
           QStringLiteral("Emekli-Matrahı * İşe-İlk-Giriş-Oranı * 2 (İşlem Kodu = 01 ise)")};
  d[19] = {QStringLiteral(" Kefalet"), QStringLiteral("Per_Kefalet"), QStringLiteral("Maaş Katsayısı * Kefalet Oranı")};
  d[20] = {QStringLiteral(" Asg. Damga İnd."), {}, {}};
  d[21] = {QStringLiteral(" İnzibati Para C."), QStringLiteral("Per_silahkesintisi"),
           QStringLiteral("Memur kesinti bilgilerinde girilen tutar alınır.")};
  d[22] = {QStringLiteral(" Disiplin Cezası"), QStringLiteral("Per_disiplincezasi"),
           QStringLiteral("(Gelirler-Toplamı - (AileYard. + CocukYard. + EmekliKesenekDevlet)) * Personel-Disiplin-Ceza-Oranı")};
  d[23] = {QStringLiteral(" Sendika Aidatı"), QStringLiteral("Per_SendikaAidati"), {}};
  d[24] = {QStringLiteral(" Bireysel Emekli Kes."), QStringLiteral("Per_BireyselEmeklilikKesintisi"),
           QStringLiteral("(Sigorta Matrahı * BireyselEmekliOran) / 100")};
  d[25] = {QStringLiteral(" Diğer Kes."), {}, {}};
  d[26] = {QStringLiteral(" Ögi Damga Ver."), QStringLiteral("Per_VergiIadesi_DamgaVergisi"),
           QStringLiteral("Özel Gider İndirimi Brut * Özel Gider İndirimi Damga Vergisi Oranı")};
  d[27] = {QStringLiteral(" Sakatlık İnd."), QStringLiteral("Per_Sakatlik"),
           QStringLiteral("Aylık Geçim İndirimi * Sakatlık Puanı (Sakatlık Derecesine Göre Puan)")};
  d[28] = {QStringLiteral(" Asgari Vergi İnd.M"), QStringLiteral("Per_AsgariGecimIndirimi"),
           QStringLiteral("Katsayı Bilgilerinde Girilen Tutardan O Ay Kullanılmayan Kısımdır.")};
  d[29] = {QStringLiteral(" Askerlik İnd."), QStringLiteral("Per_Askerlik_Ind"),
           QStringLiteral("Katsayı Bilgilerinde Girilen Tutardan O Ay Kullanılmayan Kısımdır.")};
  // The engine caps the private insurance at 15 % of the earnings less the state's shares.
  d[30] = {QStringLiteral(" Öz.Sigorta İnd."), QStringLiteral("Per_OzelSigorta"),
           QStringLiteral("Hakedişlerin (devlet payları hariç) en fazla %15 i kadar .")};
  d[31] = {QStringLiteral(" Özelleştir.Kes."), QStringLiteral("Per_OzellestirmeFarki"), {}};
  d[32] = {QStringLiteral(" Asg. Damga İnd.M"), QStringLiteral("Per_AsgariDamgaIstisnasi"), {}};
  d[33] = {QStringLiteral(" Malullük/Yaşlılık Dev"), QStringLiteral("Per_YaslilikPrimiDevlet"), {}};
  d[34] = {QStringLiteral(" Sağlık Primi Devlet"), QStringLiteral("Per_SaglikPrimiDevlet"), {}};
  d[35] = {QStringLiteral(" Malullük/Yaşlılık Kişi"), QStringLiteral("Per_YaslilikPrimiKisi"), {}};
  d[36] = {QStringLiteral(" Sağlık Primi Kişi"), QStringLiteral("Per_SaglikPrimiKisi"), {}};
  d[37] = {QStringLiteral(" Tedavi Katkı Payı"), QStringLiteral("Per_TedaviKesintisi"), {}};
  d[38] = {QStringLiteral(" Kısa Vadeli Sig. Kol."), QStringLiteral("Per_KisaVadeliDevlet"), {}};
  d[39] = {QStringLiteral(" Damga Ver. Mat."), QStringLiteral("Per_DamgaVergisiMatrahi"), {}};

  // Captions for the ten single amounts in the columns of DigerKesintiSutunlari, as opposed to row
  // 25, which has one line for them all. An unnamed one gets its number counted from 1, so index 0
  // reads "(1)".
  for (int i = 0; i < 10; ++i) {
    const QString ad = adlar.DigerKesintiAdlari[size_t(i)].trimmed();
    s.digerKesintiBasliklari[size_t(i)] = ad.isEmpty() ? QStringLiteral(" Diğer Kes. (%1)").arg(i + 1) : u' ' + ad;
  }
  return s;
}

// The array is built on the first call and lives until the program ends, so callers may hold on to
// the reference. The same goes for the three accessors that follow.
const std::array<QString, 6>& IcraSutunlari() {
  static const std::array<QString, 6> s{QStringLiteral("Per_Icra1"), QStringLiteral("Per_Icra2"), QStringLiteral("Per_Icra3"),
                                        QStringLiteral("Per_Icra4"), QStringLiteral("Per_Icra5"), QStringLiteral("Per_Icra6")};
  return s;
}

const std::array<QString, 7>& DilSutunlari() {
  static const std::array<QString, 7> s{
      QStringLiteral("Per_DilTazminati1"), QStringLiteral("Per_DilTazminati2"), QStringLiteral("Per_DilTazminati3"),
      QStringLiteral("Per_DilTazminati4"), QStringLiteral("Per_DilTazminati5"), QStringLiteral("Per_DilTazminati6"),
      QStringLiteral("Per_DilTazminati7")};
  return s;
}

const std::array<QString, 10>& DigerKesintiSutunlari() {
  // The lambda runs once, when the static is initialised, and produces Per_Diger_Kes1 to
  // Per_Diger_Kes10; index i holds number i + 1.
  static const std::array<QString, 10> s = [] {
    std::array<QString, 10> a;
    for (int i = 0; i < 10; ++i) a[size_t(i)] = QStringLiteral("Per_Diger_Kes%1").arg(i + 1);
    return a;
  }();
  return s;
}

// Runs parallel to DilSutunlari: the caption at an index goes with the column at that index, so a
// change of order has to be made in both.
const std::array<QString, 7>& DilBasliklari() {
  static const std::array<QString, 7> s{QStringLiteral(" İngilizce"),  QStringLiteral(" Almanca"),
                                        QStringLiteral(" Fransızca"),  QStringLiteral(" İtalyanca"),
                                        QStringLiteral(" İspanyolca"), QStringLiteral(" Diğer"),
                                        QStringLiteral(" Dil Tazminat Tutarı")};
  return s;
}

namespace {
// Pairs of earnings row and deduction row that read the same column, such as 6 and 5 for
// Per_EmekliKesenekDevlet. A state share is listed on both sides, so a change to one box has to be
// carried to its partner for the net to stay right.
constexpr std::pair<int, int> kEslesenler[] = {{6, 5}, {23, 9}, {26, 33}, {27, 34}, {28, 38}};
}

// Goes from the earnings side to the deduction side: 26 gives 33. A row outside the table, such as
// 7, gives nullopt, meaning that no other box has to follow.
std::optional<int> EslesenKesinti(int kazancSatiri) {
  for (const auto& [k, d] : kEslesenler)
    if (k == kazancSatiri) return d;
  return std::nullopt;
}

// The reverse lookup: 33 gives 26. It relies on each deduction row appearing once in the table,
// since the first match is returned.
std::optional<int> EslesenKazanc(int kesintiSatiri) {
  for (const auto& [k, d] : kEslesenler)
    if (d == kesintiSatiri) return k;
  return std::nullopt;
}

// The range test makes a stray index harmless to the total. Row 22 is left out for everyone, and
// the row kTazminatDevletSatiri counts for the SgkTuru kinds alone, matching the treatment of
// deduction rows 9 and 10.
bool KazancToplamaGirer(int satir, int personelTuru) {
  if (satir < 0 || satir >= kKazancSayisi) return false;
  return satir != 22 && (satir != kTazminatDevletSatiri || SgkTuru(personelTuru));
}

// Rows 1, 2, 3, 7, 8 and 39 are shown without being added, as they hold tax bases, reliefs or a
// repeated tax sum. Rows 26 to 30 fall through to the last line and give false as well. The row
// kOzellestirmeSatiri depends on the screen, so the same boxes can give another total on a
// difference screen.
bool KesintiToplamaGirer(int satir, int personelTuru, const QString& formAdi) {
  if (satir == 0 || satir == 4 || satir == 5 || satir == 6) return true;
  if (satir >= 11 && satir <= 25) return satir != kAsgariDamgaSatiri;
  if (satir == 9 || satir == 10) return SgkTuru(personelTuru);
  if (satir == kOzellestirmeSatiri) return FarkEkrani(formAdi);
  return satir >= 33 && satir <= 38;
}

// Adds the boxes that the two rules above let in. State shares enter both sums and cancel out:
// earnings of 1000 plus a share of 100, less that share and 200 of other deductions, leave a net
// of 800.
Toplamlar KutuToplamlari(const Kutular& k, int tur, const QString& formAdi) {
  Toplamlar t;
  for (int i = 0; i < kKazancSayisi; ++i)
    if (KazancToplamaGirer(i, tur)) t.gelirler += k.kazanc[size_t(i)];
  // Each deduction is rounded to two decimals before it is added, so the total equals the sum of
  // the amounts as displayed. Two deductions of 10.005 give 10.01 + 10.01 = 20.02, where rounding
  // afterwards would give 20.01. Earnings are added as they stand.
  for (int i = 0; i < kKesintiSayisi; ++i)
    if (KesintiToplamaGirer(i, tur, formAdi)) t.kesintiler += k.kesinti[size_t(i)].roundHalfAwayFromZero(2);
  t.net = t.gelirler - t.kesintiler;
  return t;
}

// Adds up detail boxes from their texts, each parsed by KutuDegeri as a single box would be. An
// empty span gives the starting value of Para.
Para DetayToplami(std::span<const QString> kutular) {
  Para t;
  for (const QString& k : kutular) t += KutuDegeri(k);
  return t;
}

std::optional<Kayit> SonucSatiri(const Donem& donem, const QString& tablo, qint32 perNo, int ay) {
  return KisiSatiri(donem.BordroDb, tablo, perNo, ay);
}

// ---- Corrections ------------------------------------------------------------------------------

namespace {

// The statements below spell both table names out in their SQL, so a new name here has to be
// repeated there.
const QString kIsaretTablosu = QStringLiteral("MVX_SONUC_DUZELTME");
const QString kNotTablosu = QStringLiteral("MVX_DUZELTME_KURUMLARI");

// The note in the shared database that the institution's payroll database of the year holds
// corrections of the table's month (see DuzeltmesiOlabilecekKurumlar).
void duzeltmeNotuYaz(const mvx::db::Database& db, int kurumNo, int yil, const QString& tablo, int ay) {
  // A shared database that isn't open is passed over without an error.
  if (!db.isOpen()) return;
  if (!mvx::db::tableExists(db, kNotTablosu)) {
    using mvx::db::ColumnType;
    // The key holds no person: one note covers all corrections of that institution, year, table
    // and month. It is also what ON CONFLICT DO NOTHING in the insert below acts on, so a second
    // correction adds no row.
    const mvx::db::IndexDef anahtar = mvx::db::primaryKey({"KurumNo", "Yil", "Tablo", "Per_Ay"});
    mvx::db::createTable(db, {kNotTablosu,
                              {{QStringLiteral("KurumNo"), ColumnType::Long},
                               {QStringLiteral("Yil"), ColumnType::Short},
                               {QStringLiteral("Tablo"), ColumnType::Text, 30},
                               {QStringLiteral("Per_Ay"), ColumnType::Short}},
                              {anahtar}});
  }
  db.execute(QStringLiteral("INSERT INTO MVX_DUZELTME_KURUMLARI (KurumNo, Yil, Tablo, Per_Ay) VALUES (?, ?, ?, ?) "
                            "ON CONFLICT DO NOTHING"),
             {kurumNo, yil, tablo, ay});
}

// The marks' table and, for each result table, the trigger that forgets a row's mark when the row
// is deleted (every calculation deletes the person's row before it writes the new one). The
// triggers are made again when missing: a rebuild of a result table drops them with the old table.
void isaretleriHazirla(const mvx::db::Database& db) {
  if (!mvx::db::tableExists(db, kIsaretTablosu)) {
    using mvx::db::ColumnType;
    // One mark per person, month and result table. The insert in DuzeltmeleriKaydet needs this key
    // to turn a repeated correction into an update of the date.
    const mvx::db::IndexDef anahtar = mvx::db::primaryKey({"Tablo", "Per_Sira_No", "Per_Ay"});
    mvx::db::createTable(db, {kIsaretTablosu,
                              {{QStringLiteral("Tablo"), ColumnType::Text, 30},
                               {QStringLiteral("Per_Sira_No"), ColumnType::Long},
                               {QStringLiteral("Per_Ay"), ColumnType::Short},
                               {QStringLiteral("Tarih"), ColumnType::DateTime}},
                              {anahtar}});
  }
  // Both result tables get their trigger whichever one is being corrected, because the marks of
  // both are kept in the one table.
  for (const QString& tablo : {QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Personel_Kistel")}) {
    const QString t = mvx::db::checkedTable(db, tablo);
    db.execute(genelmodule::ProgramTetikleyicisi(genelmodule::DuzeltmeSilTetigi(tablo), t));
  }
}

}  // namespace

// Stores the corrected boxes of one person and month and returns the totals it stored. The amounts
// are checked first, then the note is committed to the shared database, and last the row, its
// totals and its mark are written to the payroll database in one unit. With satirYuklendi the
// result row must still exist; without it a missing row is created.
Toplamlar DuzeltmeleriKaydet(const Donem& donem, const QString& tablo, const Numaralama::Yukleme& yuklenen,
                             qint32 perNo, int ay, const Duzeltme& d, bool satirYuklendi) {
  const QString rutin = QStringLiteral("Form_Per_Maas_Ayrinti:Cmd_Save_Click");
  const mvx::db::Database& db = donem.BordroDb;
  // The table name is pasted into the SQL text, where it can't be bound as a parameter, so nothing
  // but the two result tables is let through.
  if (tablo != QLatin1String("Personel_Aylik_Hesap") && tablo != QLatin1String("Personel_Kistel"))
    throw IsHatasi(QStringLiteral("Geçersiz sonuç tablosu: ") + tablo, rutin);
  try {
    // The columns in the screen's order; a column written twice keeps its last value.
    QList<std::pair<QString, Para>> sutunlar{{QStringLiteral("Per_Sozlesme_Tutari"), Para()},
                                             {QStringLiteral("Per_Tutar"), Para()},
                                             {QStringLiteral("Per_OHALtazminati"), d.ohalTazminati}};
    // The caller's columns come after the zeros above and override them. If the caller brings just
    // one of Per_Tutar and Per_Sozlesme_Tutari, the other is stored as zero, so no old amount
    // remains in the column that the person's kind doesn't use.
    sutunlar += d.sutunlar;
    // The totals come from the boxes and not from a figure of the caller. They are worked out
    // before either database is written, so the refusal below leaves no trace, not even the note.
    const Toplamlar toplam = KutuToplamlari(d.kutular, d.personelTuru, d.formAdi);
    // A pay whose deductions pass its earnings is no pay: nothing is stored.
    if (toplam.net.isNegative())
      throw IsHatasi(QStringLiteral("%1 numaralı personelin düzeltilmiş %2 ayı hesabında net ele geçen eksi çıkıyor "
                                    "(%3 TL): kesintiler hakedişleri aşıyor. Düzeltmeler kaydedilmedi; tutarları "
                                    "düzeltip yeniden kaydediniz ya da \"Hesapla (F4)\" ile yeniden hesaplatınız.")
                         .arg(perNo)
                         .arg(Module_Ortak::AyAdiGetir(ay), toplam.net.toRegionalText(2, true)),
                     rutin);
    // Appended last so that these computed values win over the same columns in the caller's list.
    sutunlar += {{QStringLiteral("Per_GelirVergisi"), d.kutular.kesinti[0]},
                 {QStringLiteral("Per_AylikGVmatrahi"), d.kutular.kesinti[2]},
                 {QStringLiteral("Per_GELIRLERTOPLAMI"), toplam.gelirler},
                 {QStringLiteral("Per_KESINTILERTOPLAMI"), toplam.kesintiler},
                 {QStringLiteral("Per_Net"), toplam.net}};
    // Folds the list so that the UPDATE names each column once. Per_Tutar, for instance, first
    // enters as zero; if the caller brings 1500 for it, the name is found again and its value
    // replaced in place.
    QStringList adlar;
    QList<Para> degerler;
    for (const auto& [sutun, deger] : sutunlar) {
      // Column names also end up in the SQL text, hence the check against the table. Duplicates
      // are looked for by the checked name, after trimming.
      const QString ad = mvx::db::checkedColumn(db, tablo, sutun.trimmed());
      const qsizetype yer = adlar.indexOf(ad);
      if (yer >= 0) {
        degerler[yer] = deger;
      } else {
        adlar << ad;
        degerler << deger;
      }
    }
    const QString t = mvx::db::checkedTable(db, tablo);
    // The shared database's note first: a correction is never stored without it. The institution
    // is checked still under its number (another copy's cancellation moves the numbers).
    if (donem.SabitDb.isOpen()) {
      Numaralama::KurumBirimi kurum(donem);
      duzeltmeNotuYaz(donem.SabitDb, donem.KurumNo, donem.yil(), tablo, ay);
      // The two databases are committed separately, so the order decides what a failure leaves
      // behind. If the save below fails, a note without a correction remains, which merely says
      // that there may be one; the other order could leave a correction that no note points to.
      kurum.commit();
    }
    // Opened before the marks table is prepared, so that table, the result row and the mark are
    // committed together by the commit at the end.
    Numaralama::KisiBirimi is(db, yuklenen, rutin);
    isaretleriHazirla(db);
    const QVariant var = db.lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(t),
                                   {perNo, ay});
    // A count of zero has two meanings. If the screen had loaded a row, somebody has deleted it
    // since, and inserting one would bring back a cancelled result; if there was none, the insert
    // below is right.
    if (var.toInt() == 0 && satirYuklendi)
      throw IsHatasi(QStringLiteral("%1 numaralı personelin %2 ayı hesap sonucu siz bu ekranı açtıktan sonra başka bir "
                                    "kullanıcı tarafından silinmiş (hesaplama sonuçları iptali). Düzeltmeler "
                                    "kaydedilmedi; silinen hesap geri getirilmedi. Lütfen hesabı yeniden yapınız.")
                         .arg(perNo)
                         .arg(Module_Ortak::AyAdiGetir(ay)),
                     rutin);
    // Creates a row with nothing but its key, so that the same UPDATE serves new and existing
    // results.
    if (var.toInt() == 0)
      db.execute(QStringLiteral("INSERT INTO %1 (Per_Sira_No, Per_Ay) VALUES (?, ?)").arg(t), {perNo, ay});
    QStringList atamalar;
    mvx::db::Params p;
    for (qsizetype i = 0; i < adlar.size(); ++i) {
      atamalar << adlar[i] + QStringLiteral(" = ?");
      p.add(degerler[i].toDouble());
    }
    // Person and month are bound after the amounts, in the order of the WHERE clause.
    p.add(perNo).add(ay);
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(t, atamalar.join(QStringLiteral(", "))),
               p);
    // The mark belongs to the same unit as the amounts, so a corrected row can't be stored
    // unmarked. Correcting the row again just renews the date.
    db.execute(QStringLiteral("INSERT INTO MVX_SONUC_DUZELTME (Tablo, Per_Sira_No, Per_Ay, Tarih) VALUES (?, ?, ?, ?) "
                              "ON CONFLICT DO UPDATE SET Tarih = excluded.Tarih"),
               {tablo, perNo, ay, QDateTime::currentDateTime()});
    is.commit();
    return toplam;
  } catch (const IsHatasi&) {
    // These already carry a message for the user and pass unchanged; the handler below turns other
    // exceptions into the same type, with the routine's name added.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

void DuzeltmeIsaretleriniHazirla(const mvx::db::Database& bordroDb) { isaretleriHazirla(bordroDb); }

// Writes the note by itself, for a caller that holds a loaded list of institutions instead of a
// Donem. If yazilacak refuses the number, the function returns without writing or reporting
// anything.
void DuzeltmeNotunuYaz(const mvx::db::Database& sabitDb, const Numaralama::KurumYuklemesi& kurum, int kurumNo, int yil,
                       const QString& tablo, int ay) {
  Numaralama::KurumBirimi is(sabitDb, kurum);
  if (!is.yazilacak(kurumNo)) return;
  duzeltmeNotuYaz(sabitDb, kurumNo, yil, tablo, ay);
  is.commit();
}

// The marks table is created by the first correction, so its absence means that nothing is marked.
// The test comes first because a query on a missing table would fail.
bool DuzeltilmisMi(const Donem& donem, const QString& tablo, qint32 perNo, int ay) {
  if (!mvx::db::tableExists(donem.BordroDb, kIsaretTablosu)) return false;
  return donem.BordroDb
             .lookup(QStringLiteral("SELECT COUNT(*) FROM MVX_SONUC_DUZELTME WHERE Tablo = ? AND Per_Sira_No = ? AND Per_Ay = ?"),
                     {tablo, perNo, ay})
             .toInt() > 0;
}

// Lists the marked persons of a month in ascending order, with the same meaning of a missing table
// as in DuzeltilmisMi: an empty list.
QList<qint32> DuzeltilmisKisiler(const Donem& donem, const QString& tablo, int ay) {
  QList<qint32> kisiler;
  if (!mvx::db::tableExists(donem.BordroDb, kIsaretTablosu)) return kisiler;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No FROM MVX_SONUC_DUZELTME WHERE Tablo = ? AND Per_Ay = ? ORDER BY Per_Sira_No"),
           {tablo, ay});
       c.next();)
    kisiler << c.value(0).toInt();
  return kisiler;
}

// Reads just the notes, so no institution's payroll database has to be opened. The result is a
// list of candidates: a later recalculation removes a mark in the payroll database but not the
// note here, and DuzeltilmisKisiler gives the real answer for each.
QList<int> DuzeltmesiOlabilecekKurumlar(const mvx::db::Database& sabitDb, int yil, const QString& tablo, int ay) {
  QList<int> kurumlar;
  if (!mvx::db::tableExists(sabitDb, kNotTablosu)) return kurumlar;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT KurumNo FROM MVX_DUZELTME_KURUMLARI "
                                                        "WHERE Yil = ? AND Tablo = ? AND Per_Ay = ? ORDER BY KurumNo"),
                                         {yil, tablo, ay});
       c.next();)
    kurumlar << c.value(0).toInt();
  return kurumlar;
}

void DuzeltmeNotunuSil(const mvx::db::Database& sabitDb, const Numaralama::KurumYuklemesi& kurum, int kurumNo, int yil,
                       const QString& tablo, int ay) {
  // Without the table there is no note to delete, and no unit needs to be opened.
  if (!mvx::db::tableExists(sabitDb, kNotTablosu)) return;
  Numaralama::KurumBirimi is(sabitDb, kurum);
  if (!is.yazilacak(kurumNo)) return;  // moved since its folder was read: its note stays
  sabitDb.execute(QStringLiteral("DELETE FROM MVX_DUZELTME_KURUMLARI WHERE KurumNo = ? AND Yil = ? AND Tablo = ? "
                                 "AND Per_Ay = ?"),
                  {kurumNo, yil, tablo, ay});
  is.commit();
}

// ---- Recalculation --------------------------------------------------------------------------

QString HesapDurumuMesaji(HesapDurumu durum, qint32 perNo, int ay) {
  const QString ayAdi = Module_Ortak::AyAdiGetir(ay);
  switch (durum) {
    // Success has no message, so an empty text tells the caller that there is nothing to report.
    case HesapDurumu::Yazildi:
      return {};
    case HesapDurumu::PersonelYok:
      return QStringLiteral("%1 nolu personelin %2 ayına ait personel kaydı bulunamadı. Hesaplama yapılmadı.").arg(perNo).arg(ayAdi);
    case HesapDurumu::GunEksik:
      return QStringLiteral("Kıstel ve fark hesaplarında ayın gün sayısı ile ödenecek gün sayısı girilmelidir.\n"
                            "Sonuç ekranını hesaplamanın yapıldığı ekrandan açarak tekrar deneyiniz.");
    case HesapDurumu::Odenmiyor:
      return QStringLiteral("%1 nolu personele %2 ayında ödeme yapılmaz (personel türü, işe giriş/ayrılış tarihi "
                            "veya derece/kademe bilgisi). Kayıtlı hesap sonucu değiştirilmedi.")
          .arg(perNo)
          .arg(ayAdi);
  }
  return {};
}

// Recalculates one person as the matching run would and replaces the stored result. PersonelYok,
// GunEksik and Odenmiyor are returned without a new result being stored, and failures of the
// calculation or of the save are thrown as IsHatasi. HesapDurumuMesaji turns the returned value
// into text.
HesapDurumu KisiyiYenidenHesapla(const Donem& kaynak, const YenidenHesapIstegi& istek) {
  using namespace Hesaplama;
  const QString rutin = QStringLiteral("Form_Per_Maas_Ayrinti:Cmd_Hesap_Click");
  const int ay = istek.hesapAyi;
  const bool kistel = KistelEkrani(istek.formAdi);
  // The same choice of kind as in SonucYokNedeni, partial first and then 13 or more, so that the
  // reason shown and the recalculation agree. A change to one has to be made in the other.
  const bool fark = !kistel && (FarkEkrani(istek.formAdi) || ay >= 13);
  // The calculation works on the month it calculates, as a run of that month does.
  Donem donem = kaynak;
  // Set on a copy, so the caller's period keeps the month it was on.
  donem.Ay = ay;
  const HazirAy ayVerisi = HesabaHazirla(donem, ay);

  if (!Personel::PersonelVarMi(donem.BordroDb, istek.perNo, ay)) return HesapDurumu::PersonelYok;
  // Zero stands for a day count that was not given. A normal month does not use the two counts and
  // passes without them.
  if ((kistel || fark) && (istek.ayGun == 0 || istek.farkGun == 0)) return HesapDurumu::GunEksik;

  try {
    // The switches of the run that calculates such a month.
    const HesapTuru tur = kistel ? HesapTuru::Kistel : fark ? HesapTuru::Fark : HesapTuru::Normal;
    mvx::grid::Sheet izgara;
    KalemIzgarasiniYukle(donem, tur, ay, izgara);
    HesapAyarlari ayarlar;
    ayarlar.HesaplamaModu = true;
    // The items are read back from the grid filled just above, so the loading has to come first.
    // The grid serves only this purpose here and is not displayed.
    ayarlar.Kalemler = HesabaGirecekKalemleriOku(izgara);
    // Partial runs also take the day counts through the settings; a difference run receives them
    // just as arguments of the calculation below.
    if (kistel) ayarlar.Kistel = {istek.agiGvKontroluYapma, istek.ayGun, istek.farkGun};
    const HesapBaglami b{donem, ayVerisi, ayarlar};

    // The person as the screen loaded him still holds the number (else NumaraKaydi, nothing
    // written); a caller without a load (tests) writes as a run without one.
    std::optional<Numaralama::KisiBirimi> denetli;
    // Exactly one of the two optionals is filled, depending on whether the request carries a load.
    // They are declared outside the branch because the guard has to stay alive until the result is
    // committed.
    std::optional<Numaralama::YazmaTuru> yuklemesiz;
    if (istek.yukleme)
      denetli.emplace(donem.BordroDb, *istek.yukleme, rutin);
    else
      yuklemesiz.emplace(donem.BordroDb, Numaralama::Birim::HesapSonucu);
    // Declared after the guards, so it is destroyed before them: on an early return or an
    // exception the calculation's own unit ends first and the guard around it last.
    mvx::db::UnitOfWork is(donem.BordroDb);
    if (tur == HesapTuru::Normal) {
      // The seniority step is worked out first because the calculation uses it, but it is written
      // to the personnel record only after the result has been saved. A person who turns out not
      // to be paid therefore keeps the old seniority data.
      const TerfiUygulamasi terfi = OtomatikKidemTerfisi(b, istek.perNo, ay, istek.terfiHesaplayici);
      const KisiHesabi h = NormalMaasHesapla(b, ay, istek.perNo, terfi);
      if (!h.Hesaplandi) return HesapDurumu::Odenmiyor;  // the unit is rolled back: nothing changed
      HesapSonucunuKaydet(b, h);
      TerfiBilgileriniPersoneleYaz(b, terfi);
    } else {
      // A difference period is calculated on its base month, the same one that SonucYokNedeni
      // tests the leaving date against. A partial month is its own base.
      const int esasAy = tur == HesapTuru::Fark ? TakvimAyi(donem.BordroDb, ay, 0) : ay;
      // Here farkGun comes before ayGun, while the Kistel settings above take ayGun first; mind
      // the order when touching either.
      const KisiHesabi h = KistelFarkMaasHesapla(b, ay, istek.perNo, istek.farkGun, istek.ayGun, tur, esasAy);
      if (!h.Hesaplandi) return HesapDurumu::Odenmiyor;
      HesapSonucunuKaydet(b, h);
    }
    // The inner unit is committed before the guard that surrounds it. In the branch without a load
    // there is no guard to commit, and yuklemesiz just goes out of scope.
    is.commit();
    if (denetli) denetli->commit();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
  return HesapDurumu::Yazildi;
}

}  // namespace HesapSonuclari
