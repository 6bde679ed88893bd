// The constants of a run: TBLSABIT1 and TBLSABIT2, one row each (one per row of the run's copy of
// Sabit_Bilgiler, which holds the run month's row), read from the run database's copies only.

#include "designer/run/CalismaYardimci.h"
#include "designer/run/RaporCalismasi.h"

namespace Dizayn::Calisma {

namespace {

using T = SutunTuru;

// `sutun` may be a whole expression, such as a CASE or SUBSTR, since it is placed after SELECT
// unchanged. A key without a row gives Null, which the two wrappers below replace.
QString alt(const QString& tablo, const QString& sutun, const QString& anahtar, int deger) {
  return QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = %4)").arg(sutun, tablo, anahtar).arg(deger);
}
// IFNULL stands outside the conversion, so it covers a missing row as well as an empty column: a
// band the month does not define reads as 0.
QString altSayi(const QString& tablo, const QString& sutun, const QString& anahtar, int deger) {
  return QStringLiteral("IFNULL(SAYI(%1), 0)").arg(alt(tablo, sutun, anahtar, deger));
}
// The text counterpart: a missing row or a Null prints as an empty text.
QString altMetin(const QString& tablo, const QString& sutun, const QString& anahtar, int deger) {
  return QStringLiteral("IFNULL(%1, '')").arg(alt(tablo, sutun, anahtar, deger));
}
// Line `satir` (1-based) of `genislik` characters of a text, trimmed; empty beyond its end.
QString satirParcasi(const QString& x, int satir, int genislik) {
  const int bas = (satir - 1) * genislik + 1;
  return QStringLiteral("CASE WHEN %1 IS NULL THEN '' WHEN LENGTH(%1) < %2 THEN '' ELSE TRIM(SUBSTR(%1, %2, %3)) END")
      .arg(x).arg(bas).arg(genislik);
}

}  // namespace

// Built once and used both to create TBLSABIT1 and to fill it. The insert reads from
// Sabit_Bilgiler, so a bare Sb_ name is a column of that row, while other tables are reached
// through subqueries. The first number of an entry is its column number, and the "?" of columns 1
// and 2 are bound by that number.
const QList<Sutun>& Sabit1Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    auto m = [&](int no, int boyut, const char* x) { l << Sutun{no, T::Metin, boyut, metinOku(QLatin1String(x))}; };
    auto n = [&](int no, const char* x) { l << Sutun{no, T::Sayi, 0, sayiOku(QLatin1String(x))}; };
    auto z = [&](int no, const char* x) { l << Sutun{no, T::Sayi, 0, sabitSifir(QLatin1String(x))}; };
    l << Sutun{1, T::Metin, 10, QStringLiteral("?")};
    // Takes the institution number as a number for the key lookup, whereas column 1 holds the same
    // number as text.
    l << Sutun{2, T::Metin, 50, QStringLiteral("(SELECT OkulAdi FROM Okullar WHERE OkulNo = ?)")};
    m(3, 20, "Sb_Kurum_Il"); m(4, 20, "Sb_Kurum_Ilce"); m(5, 20, "Sb_Mutemet_Adi"); m(6, 20, "Sb_Mutemet_Soyadi");
    m(7, 30, "Sb_Mutemet_Unvani"); m(8, 20, "Sb_Tahakkuk_Adi"); m(9, 20, "Sb_Tahakkuk_Soyadi");
    m(10, 30, "Sb_Tahakkuk_Unvani"); m(11, 30, "Sb_Ita_Adi_Soyadi"); m(12, 30, "Sb_Ita_Unvani");
    m(13, 50, "Sb_Saymanlik_Kurum_No"); m(14, 50, "Sb_Kurum_Saymanlik_Adi");
    m(15, 30, "Sb_Butce_Dai_Baskan"); m(16, 30, "Sb_Saymanlik_Adi"); m(17, 30, "Sb_Saymanlik_Unvani");
    n(18, "Sb_Maas_Katsayisi"); n(19, "Sb_Gucluk_Katsayisi"); n(20, "Sb_Taban_Aylik_Gosterge");
    n(21, "Sb_Taban_Aylik_Katsayi"); n(22, "Sb_Kidem_Aylik_Puani");
    // The product of columns 18 and 19's neighbour 22, worked out from the source columns because
    // a column of the row being inserted cannot be read yet. If either factor is Null the result
    // is 0.
    l << Sutun{23, T::Sayi, 0,
               QStringLiteral("CASE WHEN Sb_Maas_Katsayisi IS NULL OR Sb_Kidem_Aylik_Puani IS NULL THEN 0 "
                              "ELSE SAYI(Sb_Maas_Katsayisi) * SAYI(Sb_Kidem_Aylik_Puani) END")};
    n(24, "Sb_En_Yuksek_Devlet_Memuru_Gostergesi"); n(25, "Sb_Cocuk_Yardimi"); n(26, "Sb_Aile_Yardimi");
    n(27, "Sb_Max_Cocuk_Yardimi_Sayisi"); n(28, "Sb_Damga_Vergisi_Orani"); n(29, "Sb_Emekli_Kesenek_Personel");
    n(30, "Sb_Emekli_Kesenek_Devlet"); n(31, "Sb_Em_Ilk_Kes_Orn");
    z(32, "Sb_Oyak");
    n(33, "Sb_Kefalet"); n(34, "Sb_Ilksan");
    m(35, 10, "Sb_Maas_Orani");
    n(36, "Sb_Rapor_Orani"); n(37, "Sb_Rapor_Siniri");
    z(38, "Sb_Tayin"); z(39, "Sb_TayinKuvvetli"); z(40, "Sb_TayinHemsire");
    n(41, "Sb_Sifirlama_Katsayisi"); n(42, "Sb_Aylik_Gecim_Indirimi");
    // A flag, not a value: 1 as soon as the list column is not Null, even if its text is empty.
    l << Sutun{43, T::Sayi, 0, QStringLiteral("CASE WHEN Sb_Sifirlama_Katsayisi_Liste IS NULL THEN 0 ELSE 1 END")};
    // Housing and pension-compensation bands 1..7, income-tax brackets 1..10.
    const QString lojman = QStringLiteral("Sabit_Lojman_Tazminatlari"), emekli = QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"),
                  vergi = QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), key = QStringLiteral("Sb_Key");
    // Three columns per band, start, end and amount: band 1 takes 44..46 and band 7 takes 62..64.
    // The step of 3 and the bases 41, 42 and 43 must change together.
    for (int k = 1; k <= 7; ++k) {
      l << Sutun{41 + 3 * k, T::Sayi, 0, altSayi(lojman, QStringLiteral("Sb_Baslangic_EkGosterge"), key, k)};
      l << Sutun{42 + 3 * k, T::Sayi, 0, altSayi(lojman, QStringLiteral("Sb_Bitis_EkGosterge"), key, k)};
      l << Sutun{43 + 3 * k, T::Sayi, 0, altSayi(lojman, QStringLiteral("Sb_Tutar"), key, k)};
    }
    // Continues without a gap: band 1 takes 65..67 and band 7 takes 83..85, with a rate as the
    // third value.
    for (int k = 1; k <= 7; ++k) {
      l << Sutun{62 + 3 * k, T::Sayi, 0, altSayi(emekli, QStringLiteral("Sb_Baslangic_EkGosterge"), key, k)};
      l << Sutun{63 + 3 * k, T::Sayi, 0, altSayi(emekli, QStringLiteral("Sb_Bitis_EkGosterge"), key, k)};
      l << Sutun{64 + 3 * k, T::Sayi, 0, altSayi(emekli, QStringLiteral("Sb_Emekli_Taz_Oran"), key, k)};
    }
    // Bracket 1 takes 86..88 and bracket 10 takes 113..115; a bracket the month lacks reads as
    // three zeros.
    for (int k = 1; k <= 10; ++k) {
      l << Sutun{83 + 3 * k, T::Sayi, 0, altSayi(vergi, QStringLiteral("Sb_Baslangic"), key, k)};
      l << Sutun{84 + 3 * k, T::Sayi, 0, altSayi(vergi, QStringLiteral("Sb_Bitis"), key, k)};
      l << Sutun{85 + 3 * k, T::Sayi, 0, altSayi(vergi, QStringLiteral("Sb_Yuzde"), key, k)};
    }
    // Name and amount alternate: deduction 1 is 116 and 117, deduction 20 is 154 and 155. A
    // missing number gives an empty name and 0.
    for (int k = 1; k <= 20; ++k) {
      const QString ozel = QStringLiteral("Sabit_Ozel_Kesintiler"), no = QStringLiteral("Sb_Ozel_Kes_No");
      l << Sutun{114 + 2 * k, T::Metin, 20, altMetin(ozel, QStringLiteral("Sb_Kesinti_Turu"), no, k)};
      l << Sutun{115 + 2 * k, T::Sayi, 0, altSayi(ozel, QStringLiteral("Sb_Tutar"), no, k)};
    }
    for (int k = 1; k <= 10; ++k)
      l << Sutun{155 + k, T::Metin, 20,
                 altMetin(QStringLiteral("Sabit_Diger_Kesinti_Isimleri"), QStringLiteral("Sb_Diger_Kesinti_Adi"), key, k)};
    m(166, 25, "Sb_SSK_Isyeri_Sicil_No");
    n(167, "Sb_SSK_Gun_Saat_Siniri"); n(168, "Sb_Normal_SSK_Dev"); n(169, "Sb_Normal_SSK_Per");
    n(170, "Sb_Emekli_SSK_Dev"); n(171, "Sb_Emekli_SSK_Per"); n(172, "Sb_Issizlik_Dev"); n(173, "Sb_Issizlik_Per");
    n(174, "Sb_SSK_Tavan_BirGun"); n(175, "Sb_Sakatlik_Indirimi1"); n(176, "Sb_Sakatlik_Indirimi2");
    n(177, "Sb_Sakatlik_Indirimi3"); n(178, "Sb_MasterOrani1"); n(179, "Sb_DoktoraOrani1");
    z(180, "Sb_OIV"); z(181, "Sb_Ekp");
    // Three columns per extra-lesson kind, from 182..184 for the first to 194..196 for the fifth.
    for (int k = 1; k <= 5; ++k) {
      l << Sutun{179 + 3 * k, T::Metin, 20, metinOku(QStringLiteral("Sb_EkDersAdi%1").arg(k))};
      // Letter k of Sb_Ekders_Tipleri decides the kind: "TPT" gives Tutar, Puan, Tutar, and Puan
      // for the fourth and fifth. A short or Null text falls to ELSE and so also gives Puan.
      l << Sutun{180 + 3 * k, T::Metin, 10,
                 QStringLiteral("CASE WHEN UPPER(SUBSTR(Sb_Ekders_Tipleri, %1, 1)) = 'T' THEN 'Tutar' ELSE 'Puan' END").arg(k)};
      l << Sutun{181 + 3 * k, T::Sayi, 0, sayiOku(QStringLiteral("Sb_EkDersUcreti%1").arg(k))};
    }
    z(197, "Sb_Ilac_Iskonto_Orani"); z(198, "Sb_Personel_Katilim_Orani"); z(199, "Sb_Ilac_Yuvarlama_Katsayisi");
    n(200, "Sb_YabanciDil_Gostergesi1"); n(201, "Sb_YabanciDil_GostergesiA2"); n(202, "Sb_YabanciDil_Gostergesi2");
    n(203, "Sb_YabanciDil_Gostergesi3"); n(204, "Sb_YabanciDil_Gostergesi4"); n(205, "Sb_YabanciDil_GostergesiDB");
    n(206, "Sb_YabanciDil_GostergesiDC");
    l << Sutun{207, T::Sayi, 0, QStringLiteral("0")};
    l << Sutun{208, T::Sayi, 0, {}};  // made and never filled
    z(209, "Sb_OGI_DamgaVergisi_Orani");
    // These two numbers come after the last one of TBLSABIT2, 450, yet the columns are in
    // TBLSABIT1, so the table cannot be told from the number range alone.
    n(451, "Sb_SSK_Taban_BirGun"); n(452, "Sb_Sozlesme_Tavani");
    return l;
  }();
  return s;
}

// Fills TBLSABIT2 in the same way, from the row of Sabit_Bilgiler and from lookups by order or
// code. The numbers run from 251 to 450.
const QList<Sutun>& Sabit2Sutunlari() {
  static const QList<Sutun> s = [] {
    QList<Sutun> l;
    const QString taz = QStringLiteral("Sabit_Tazminat_Isimleri"), sira = QStringLiteral("Sb_Taz_Sira");
    // Four columns per compensation, looked up by its order and not by its code: order 1 takes
    // 251..254, order 10 takes 287..290.
    for (int k = 1; k <= 10; ++k) {
      l << Sutun{247 + 4 * k, T::Sayi, 0, altSayi(taz, QStringLiteral("Sb_Taz_Kodu"), sira, k)};
      l << Sutun{248 + 4 * k, T::Metin, 50, altMetin(taz, QStringLiteral("Sb_Tazminat_Adi"), sira, k)};
      l << Sutun{249 + 4 * k, T::Sayi, 0, altSayi(taz, QStringLiteral("Sb_Taz_Izin_Sinir"), sira, k)};
      l << Sutun{250 + 4 * k, T::Sayi, 0, altSayi(taz, QStringLiteral("Sb_Taz_Izin_Kes_Oran"), sira, k)};
    }
    for (int no = 291; no <= 296; ++no) l << Sutun{no, T::Metin, 50, QStringLiteral("''")};
    l << Sutun{297, T::Sayi, 0, QStringLiteral("0")};
    // Nine groups of seven columns, six texts and a number, take 298..360; the same layout is
    // filled for code 10 from 361 on.
    for (int grup = 0; grup < 9; ++grup) {  // made and never filled
      const int bas = 298 + grup * 7;
      for (int i = 0; i < 6; ++i) l << Sutun{bas + i, T::Metin, 50, {}};
      l << Sutun{bas + 6, T::Sayi, 0, {}};
    }
    const QString sendika = QStringLiteral("Sendika_Bilgileri"), kod = QStringLiteral("Sendika_Kodu");
    int no = 361;
    for (const char* c : {"Sendika_Adi", "Sendika_No", "Adres1", "Adres2", "Banka_Hesap_No", "Banka_Subesi"})
      l << Sutun{no++, T::Metin, 50, altMetin(sendika, QLatin1String(c), kod, 10)};
    // Kesinti_Tipi chooses which of two columns is shown: 'O' takes the rate, another value or
    // Null the amount.
    l << Sutun{367, T::Sayi, 0,
               altSayi(sendika, QStringLiteral("CASE WHEN Kesinti_Tipi = 'O' THEN Sendika_Orani ELSE Sendika_Tutari END"), kod, 10)};
    // Five texts of three lines each: Sb_Onay1 takes 368..370 and Sb_Onay5 takes 380..382.
    for (int a = 1; a <= 5; ++a)
      for (int j = 1; j <= 3; ++j)
        l << Sutun{364 + 3 * a + j, T::Metin, 30, satirParcasi(QStringLiteral("Sb_Onay%1").arg(a), j, 30)};
    for (int j = 1; j <= 4; ++j) l << Sutun{382 + j, T::Metin, 40, satirParcasi(QStringLiteral("Sb_Baslik"), j, 40)};
    auto m = [&](int n, int boyut, const QString& x) { l << Sutun{n, T::Metin, boyut, metinOku(x)}; };
    m(387, 50, QStringLiteral("Sb_Adres")); m(388, 50, QStringLiteral("Sb_Adres2"));
    m(389, 5, QStringLiteral("Sb_PostaKodu")); m(390, 3, QStringLiteral("Sb_Tel_Alan_Kodu"));
    m(391, 10, QStringLiteral("Sb_Telefon")); m(392, 10, QStringLiteral("Sb_Fax"));
    // Each part is guarded separately because || with a Null gives Null, which would lose the
    // other name too. The length 41 is two names of 20 and the blank.
    l << Sutun{393, T::Metin, 41, QStringLiteral("IFNULL(Sb_Mutemet_Adi, '') || ' ' || IFNULL(Sb_Mutemet_Soyadi, '')")};
    l << Sutun{394, T::Metin, 41, QStringLiteral("IFNULL(Sb_Tahakkuk_Adi, '') || ' ' || IFNULL(Sb_Tahakkuk_Soyadi, '')")};
    m(395, 10, QStringLiteral("Sb_SaymanlikKodu")); m(396, 10, QStringLiteral("Sb_DaireKodu"));
    m(397, 10, QStringLiteral("Sb_BirimKodu")); m(398, 30, QStringLiteral("Sb_VergiDairesi"));
    m(399, 30, QStringLiteral("Sb_VergiSicilNo")); m(400, 50, QStringLiteral("Sb_BirimAdi"));
    // Cuts the code into four pairs: "12345678" gives 12, 34, 56 and 78 in 401..404.
    for (int p = 0; p < 4; ++p) m(401 + p, 2, QStringLiteral("SUBSTR(Sb_KurumsalKod, %1, 2)").arg(1 + 2 * p));
    // This and the next column are bound to the bank name and account number of the request, by
    // their numbers 405 and 406.
    l << Sutun{405, T::Metin, 40, QStringLiteral("?")};
    l << Sutun{406, T::Metin, 40, QStringLiteral("?")};
    for (int n = 407; n <= 410; ++n) l << Sutun{n, T::Metin, 2, QStringLiteral("''")};
    // The union numbers are cut into pairs likewise: code 1 takes 411..414 and code 10 takes
    // 447..450. An unknown code gives four empty texts.
    for (int k = 1; k <= 10; ++k)
      for (int p = 0; p < 4; ++p)
        l << Sutun{407 + 4 * k + p, T::Metin, 2,
                   altMetin(sendika, QStringLiteral("SUBSTR(Sendika_No, %1, 2)").arg(1 + 2 * p), kod, k)};
    return l;
  }();
  return s;
}

// Drops and recreates both tables, so the stage can run on a database that already has them. The
// copies of the constant tables must be in place first, since the inserts read them.
void RaporCalismasi::SabitTablolariHazirla() {
  TabloSil(db_, QStringLiteral("TBLSABIT1"));
  TabloSil(db_, QStringLiteral("TBLSABIT2"));
  TabloOlustur(db_, QStringLiteral("TBLSABIT1"), {}, Sabit1Sutunlari());
  TabloOlustur(db_, QStringLiteral("TBLSABIT2"), {}, Sabit2Sutunlari());
  const QString kaynak = QStringLiteral("FROM Sabit_Bilgiler");
  // The row count follows the source: without a row in Sabit_Bilgiler both tables stay empty,
  // whatever the other tables hold. The bindings are keyed by column number, so renumbering a "?"
  // column means changing its key here.
  SatirlariEkle(db_, QStringLiteral("TBLSABIT1"), {}, {}, Sabit1Sutunlari(), kaynak,
                {{1, QString::number(istek_.donem.kurumNo)}, {2, istek_.donem.kurumNo}});
  SatirlariEkle(db_, QStringLiteral("TBLSABIT2"), {}, {}, Sabit2Sutunlari(), kaynak,
                {{405, istek_.secenekler.bankaAdi}, {406, istek_.secenekler.hesapNo}});
}

}  // namespace Dizayn::Calisma
