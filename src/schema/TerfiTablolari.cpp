/*
 * Describes the columns and indexes of the promotion plan and promotion result tables as data,
 * without touching a database. The plan is wide: fixed columns about the person are followed by
 * the same set of columns repeated for each promotion, told apart by a number at the end of the
 * name. The results are long: one flat list, written as runs of columns that share a type. Both
 * lists are built afresh on each call, and their order is the order of the columns in the
 * definition.
 */
#include "schema/TerfiTablolari.h"

namespace Sema {

namespace {

using mvx::db::ColumnDef;
using mvx::db::ColumnType;

// The length matters for Text columns only; the other types here leave it at 0.
ColumnDef terfiAlani(const QString& ad, ColumnType tip, int boyut = 0) { return {ad, tip, boyut}; }

// Sets only the name and the fields, in the order given; the other index settings keep their
// defaults.
mvx::db::IndexDef duzIndeks(const QString& ad, const QStringList& alanlar) {
  mvx::db::IndexDef d;
  d.name = ad;
  for (const QString& a : alanlar) d.fields << mvx::db::IndexField{a};
  return d;
}

}  // namespace

QList<ColumnDef> TerfiSetiAlanlari(int n) {
  // Set 0 gets no suffix, so n = 0 gives Per_YDerece and n = 3 gives Per_YDerece3.
  const QString s = n == 0 ? QString() : QString::number(n);
  return {terfiAlani(QStringLiteral("Per_Terfi_Kodu") + s, ColumnType::Text, 1),
          terfiAlani(QStringLiteral("Per_Terfi_Tar_Fiili") + s, ColumnType::Text, 10),
          terfiAlani(QStringLiteral("Per_Terfi_Tar_Emekli") + s, ColumnType::Text, 10),
          terfiAlani(QStringLiteral("Per_Terfi_Tar_Kidem") + s, ColumnType::Text, 10),
          terfiAlani(QStringLiteral("Per_YDerece") + s, ColumnType::Short),
          terfiAlani(QStringLiteral("Per_YKademe") + s, ColumnType::Short),
          terfiAlani(QStringLiteral("Per_YGosterge") + s, ColumnType::Long),
          terfiAlani(QStringLiteral("Per_YEkgosterge") + s, ColumnType::Long),
          terfiAlani(QStringLiteral("Per_YEmekli_Derece") + s, ColumnType::Short),
          terfiAlani(QStringLiteral("Per_YEmekli_Kademe") + s, ColumnType::Short),
          terfiAlani(QStringLiteral("Per_YEmekli_Gosterge") + s, ColumnType::Long),
          terfiAlani(QStringLiteral("Per_YEmekli_Ekgosterge") + s, ColumnType::Long),
          terfiAlani(QStringLiteral("Per_YKidemYili") + s, ColumnType::Short)};
}

// Ten columns of the person come first, then nine sets of thirteen: 10 + 9 * 13 = 127 columns.
QList<ColumnDef> TerfiPlaniAlanlari() {
  QList<ColumnDef> l{terfiAlani(QStringLiteral("Per_Sira_No"), ColumnType::Long),
                     terfiAlani(QStringLiteral("Per_Ad_Soyad"), ColumnType::Text, 60),
                     terfiAlani(QStringLiteral("Per_Fiili_Bas_Tar"), ColumnType::DateTime),
                     terfiAlani(QStringLiteral("Per_Emekli_Bas_Tar"), ColumnType::DateTime),
                     terfiAlani(QStringLiteral("Per_Kidem_Bas_Tar"), ColumnType::DateTime),
                     terfiAlani(QStringLiteral("Per_YUnvan"), ColumnType::Text, 30),
                     terfiAlani(QStringLiteral("Per_YMakam_Puan"), ColumnType::Double),
                     terfiAlani(QStringLiteral("Per_MaastaHesapla"), ColumnType::YesNo),
                     terfiAlani(QStringLiteral("Per_FarkliTerfiVar"), ColumnType::Short),
                     terfiAlani(QStringLiteral("Per_TerfiBitisVar"), ColumnType::Byte)};
  // Runs from 0 up to and including kTerfiSetiSayisi, because set 0 is the main promotion and is
  // not counted in that constant. Raising the constant by one adds thirteen columns.
  for (int n = 0; n <= kTerfiSetiSayisi; ++n) l << TerfiSetiAlanlari(n);
  return l;
}

QList<ColumnDef> TerfiSonucAlanlari() {
  QList<ColumnDef> l;
  // Appends the names in the order written, all with the same type and length. A column of another
  // type therefore needs a call of its own at its place, as a later call cannot put it back into
  // an earlier run.
  const auto ekle = [&l](std::initializer_list<const char*> adlar, ColumnType tip, int boyut = 0) {
    for (const char* ad : adlar) l << terfiAlani(QString::fromLatin1(ad), tip, boyut);
  };
  ekle({"Per_TerfiSira", "Per_Sira_No"}, ColumnType::Long);
  ekle({"Per_Ay"}, ColumnType::Short);
  // The year is text here, while Per_Hesaplanan_Yil below is a Short, so comparing the two needs a
  // conversion.
  ekle({"Per_Yil"}, ColumnType::Text, 4);
  ekle({"Per_TerfiiKodu"}, ColumnType::Text, 1);
  ekle({"per_eski_unvan", "per_yeni_unvan"}, ColumnType::Text, 30);
  ekle({"Per_Eski_Derecesi", "Per_Eski_Kademesi", "Per_Yeni_Derecesi", "Per_Yeni_Kademesi"}, ColumnType::Short);
  // The plan holds its indicators as Long; here they and their differences are Double.
  ekle({"Per_Eski_Gostergesi", "Per_Eski_EkGostergesi", "Per_Yeni_Gostergesi", "Per_Yeni_EkGostergesi",
        "Per_Fiili_Gost_Farki", "Per_Fiili_EkGost_Farki"},
       ColumnType::Double);
  ekle({"Per_Eski_Emekli_Derecesi", "Per_Eski_Emekli_Kademesi", "Per_Yeni_Emekli_Derecesi",
        "Per_Yeni_Emekli_Kademesi"},
       ColumnType::Short);
  ekle({"Per_EskiEmekliGosterge", "Per_EskiEmekliEkGosterge", "Per_YeniEmekliGosterge", "Per_YeniEmekliEkGosterge",
        "Per_Emekli_Gost_Farki", "Per_Emekli_EkGost_Farki", "Per_Eski_Kidem_Yili", "Per_Yeni_Kidem_Yili",
        "Per_Kidem_Yili_Farki"},
       ColumnType::Double);
  // These are real date columns, unlike the promotion dates of the plan, which are text and must
  // be parsed before they are stored here.
  ekle({"Per_FiiliTerfiTarihi", "Per_EmekliTerfiTarihi", "Per_KidemTerfiTarihi", "Per_Terfii_Tarihi"},
       ColumnType::DateTime);
  ekle({"per_eski_makam_gosterge", "per_yeni_makam_gosterge"}, ColumnType::Double);
  ekle({"Per_Tutar", "Per_Sozlesme_Tutari", "Per_EkTutar", "Per_KidemTutar", "Per_Terfii_Lojman", "Per_Terfii_Egitim",
        "Per_Artis_100_1", "Per_Artis_100_2", "Per_Emeklilik_15", "Per_Emeklilik_20", "Per_YaslilikPrimiDevlet",
        "Per_SaglikPrimiDevlet", "Per_YaslilikPrimiKisi", "Per_SaglikPrimiKisi", "Per_BireyselEmeklilikKesintisi",
        "Per_Tasarruf_2"},
       ColumnType::Currency);
  // A Double amid Currency columns, which is why the run is split here.
  ekle({"Per_Tasarruf_3"}, ColumnType::Double);
  ekle({"Per_Toplam", "Per_Gv_Matrahi", "Per_GelirVergisi", "Per_DamgaVergisi", "Per_Net", "Per_TazminatMatrahi",
        "Per_EmekliMatrahi", "Per_SGK_Tazminat_Tutari", "Per_Taz_OnBes", "Per_Taz_Yirmi"},
       ColumnType::Currency);
  ekle({"Per_Hesaplanan_Ay"}, ColumnType::Short);
  ekle({"Per_Hesaplanan_AyAdi"}, ColumnType::Text, 10);
  ekle({"Per_Hesaplanan_Yil"}, ColumnType::Short);
  ekle({"Per_Bordro_Tarihi"}, ColumnType::DateTime);
  ekle({"Per_KacinciTerfi"}, ColumnType::Long);
  ekle({"Per_KesintiToplami", "per_terfii_makam_taz", "Per_Terfii_IsGuclugu", "Per_Terfii_OzelHizmet",
        "Per_Terfii_Tazminat5", "Per_Terfii_Tazminat6", "Per_Terfii_Tazminat7", "Per_Terfii_Tazminat8",
        "Per_Terfii_Tazminat9", "Per_Terfii_Tazminat10", "Per_Gelir_Vergisi_Dilim_1", "Per_Gelir_Vergisi_Dilim_2",
        "Per_Gelir_Vergisi_Dilim_3", "Per_Gelir_Vergisi_Dilim_4", "Per_Gelir_Vergisi_Dilim_5", "Per_GelirVergisi1",
        "Per_GelirVergisi2", "Per_GelirVergisi3", "Per_GelirVergisi4", "Per_GelirVergisi5"},
       ColumnType::Currency);
  return l;
}

QList<mvx::db::IndexDef> TerfiSonucIndeksleri() {
  // The order of the fields decides which searches an index can serve, since SQLite uses it from
  // the first field on. Per_Ay_No helps a search by month, alone or with the person; Per_No_Ay_Yil
  // helps one by person, by person and year, or by all three. Its name puts the month before the
  // year, but the fields run person, year, month.
  return {duzIndeks(QStringLiteral("Per_Ay_No"), {QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No")}),
          duzIndeks(QStringLiteral("Per_No_Ay_Yil"),
                    {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Yil"), QStringLiteral("Per_Ay")})};
}

}  // namespace Sema
