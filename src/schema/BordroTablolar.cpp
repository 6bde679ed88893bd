// Base layouts of the payroll database BORDRO.MDB: the tables as a new database receives them,
// before the payroll check (BordroDbKontrol) adds the fields of later versions.
//
// A base layout holds the fields that came with the table from its first version, and the fields
// that the check only produces by renaming an older field (a new database has no older field to
// rename). Fields the check adds are not written here: the check is their one written form, and
// a new database gets them the way an old one does. Tables the check creates itself
// (Personel_EmekliKesintileri, Personel_FazlaMesai, Personel_Sendika_Aidat,
// Personel_Egitim_Odenegi, the extra-lesson tables) have no base layout.
//
// Tables kept by later parts of the program carry here only the fields the check reads or
// changes; those parts add their own fields to this file. The two promotion tables are whole here
// (TerfiTablolari.h): a data-check step gives an older database the columns it lacks.

#include "schema/VeriKontrolu.h"

#include "schema/TerfiTablolari.h"

#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Sema {

namespace {

namespace db = mvx::db;

// Fields written as "Ad TYPE" separated by commas or line ends: "Per_Sira_No LONG, Per_Ad TEXT(30)".
QList<db::ColumnDef> alanlar(const char* tanim) {
  // The text is cut at commas first and each piece then at line ends, so either mark ends a field
  // and a field must not run over a line. A comma ends a field wherever it stands: a type written
  // with one inside its brackets would be cut in two.
  QList<db::ColumnDef> sonuc;
  // Must stay a named variable for the whole function: the views in both loops point into its
  // characters and own nothing.
  const QString metin = QString::fromUtf8(tanim);
  // In "Sb_Terfii_Onay YESNO", line end, "Sb_Maas_Katsayisi DOUBLE, ..." the comma split leaves
  // both fields in one piece, and the inner split parts them. Layouts written as ordinary quoted
  // strings join without a line end, so there the comma closing each string is what separates the
  // last field from the next.
  for (QStringView parca : QStringView(metin).split(u',')) {
    for (QStringView satir : parca.split(u'\n')) {
      // Takes off the indentation of the raw strings and the blank after a comma; otherwise the
      // first blank found below would stand before the name instead of behind it.
      satir = satir.trimmed();
      // Empty pieces are normal: a raw string that opens with a line break yields one before its
      // first field, and a comma at the end of a line would yield another.
      if (satir.isEmpty()) continue;
      // The first blank parts name from type. For "Per_Ad TEXT(30)" it is at 6: the first 6
      // characters give "Per_Ad", and what starts at 7 gives "TEXT(30)". A field name can
      // therefore hold no blank.
      const qsizetype bosluk = satir.indexOf(u' ');
      db::ColumnDef c;
      c.name = satir.left(bosluk).toString();
      // The type is the return value, while the length in brackets comes back through the pointer
      // to c.size; both have to be in place before the definition is appended.
      c.type = db::columnTypeOf(satir.mid(bosluk + 1), &c.size);
      // A check on the layouts written in this source, not on data from a database: a piece
      // without a blank gives -1, and an unknown type word gives Other. Q_ASSERT works in debug
      // builds only, so run one after editing a layout.
      Q_ASSERT(bosluk > 0 && c.type != db::ColumnType::Other);
      // Fields keep the order of the text, and the table is defined in that order. This matters
      // where readers address fields by position, as with Personel_Fiili_Itibari.
      sonuc << c;
    }
  }
  return sonuc;
}

// Builds an index from its name and field names. By default it is the primary key; with birincil
// false it is a plain index that speeds lookups but lets equal or empty keys in. It has nothing to
// do with Yapi::anahtar, which returns a lower-case table name.
db::IndexDef anahtar(const QString& ad, const QStringList& alanAdlari, bool birincil = true) {
  db::IndexDef def;
  def.name = ad;
  // The order of the names is the order of the index fields. With Per_Sira_No before Per_Ay the
  // index also serves a search by person alone, but not one by month alone.
  for (const QString& a : alanAdlari) def.fields << db::IndexField{a};
  def.primary = birincil;
  // Uniqueness and the ban on empty key fields follow the primary flag, so this helper cannot make
  // an index that is unique without being primary. Such an index would need its own IndexDef.
  def.unique = birincil;
  def.required = birincil;
  return def;
}

// Builds the definitions in memory and touches no database. BordroTemelTablolar uses a definition
// only to create a table that is missing, so a field added to a layout here reaches new tables
// alone; a database that already has the table needs a step of the check for it. A name may appear
// once in the list, as a second entry would be created a second time.
QList<db::TableDef> bordroTemelTablolari() {
  QList<db::TableDef> t;

  // ---- monthly constants: one row per month index 1..22 ----
  t << db::TableDef{QStringLiteral("Sabit_Bilgiler"), alanlar(R"(
      Sb_Ay SHORT, Sb_Ay_Onay YESNO, Sb_EkDers_Onay YESNO, Sb_Fark_Onay YESNO, Sb_Terfii_Onay YESNO
      Sb_Maas_Katsayisi DOUBLE, Sb_Taban_Aylik_Katsayi DOUBLE, Sb_Gucluk_Katsayisi DOUBLE
      Sb_Taban_Aylik_Gosterge CURRENCY, Sb_Kidem_Aylik_Puani CURRENCY
      Sb_En_Yuksek_Devlet_Memuru_Gostergesi CURRENCY, Sb_Aylik_Gecim_Indirimi CURRENCY
      Sb_Sifirlama_Katsayisi CURRENCY, Sb_Sifirlama_Katsayisi_Liste CURRENCY
      dblDamgaVerSifirlamaKatsayisi CURRENCY
      Sb_Aile_Yardimi CURRENCY, Sb_Cocuk_Yardimi CURRENCY, Sb_Max_Cocuk_Yardimi_Sayisi CURRENCY
      Sb_Engelli_Cocuk_Yardim_orani CURRENCY
      Sb_Damga_Vergisi_Orani SINGLE, Sb_OGI_DamgaVergisi_Orani CURRENCY
      Sb_BireyselEmeklilikOrani CURRENCY, Sb_Ilksan SINGLE, Sb_Oyak SINGLE, Sb_Kefalet SINGLE
      Sb_Kefalet_Hesabi TEXT(4), Sb_Rapor_Orani CURRENCY, Sb_Rapor_Siniri CURRENCY
      Sb_Ilac_Iskonto_Orani CURRENCY, Sb_Personel_Katilim_Orani CURRENCY
      Sb_Ilac_Yuvarlama_Katsayisi CURRENCY, Sb_Maas_Orani TEXT(10), Sb_Sendika_Orani CURRENCY
      Sb_Emekli_Kesenek_Personel CURRENCY, Sb_Emekli_Kesenek_Devlet CURRENCY, Sb_Em_Ilk_Kes_Orn SINGLE
      Sb_SSK_Isyeri_Sicil_No TEXT(23), SB_CSGB_IsKolu BYTE
      Sb_SSK_Gun_Saat_Siniri CURRENCY, Sb_SSK_Sozlesmeli_Gun_Saat_Siniri CURRENCY
      Sb_SSK_Tavan_BirGun CURRENCY, Sb_SSK_Taban_BirGun CURRENCY
      Sb_Normal_SSK_Dev CURRENCY, Sb_Normal_SSK_Per CURRENCY
      Sb_Emekli_SSK_Dev CURRENCY, Sb_Emekli_SSK_Per CURRENCY
      Sb_Issizlik_Dev CURRENCY, Sb_Issizlik_Per CURRENCY
      Sb_Sakatlik_Indirimi1 CURRENCY, Sb_Sakatlik_Indirimi2 CURRENCY, Sb_Sakatlik_Indirimi3 CURRENCY
      Sb_Sozlesme_Tavani CURRENCY
      Sb_Tayin CURRENCY, Sb_TayinKuvvetli CURRENCY, Sb_TayinHemsire CURRENCY
      Sb_YabanciDil_Gostergesi1 CURRENCY, Sb_YabanciDil_Gostergesi2 CURRENCY
      Sb_YabanciDil_Gostergesi3 CURRENCY, Sb_YabanciDil_Gostergesi4 CURRENCY
      Sb_YabanciDil_GostergesiA2 CURRENCY, Sb_YabanciDil_GostergesiDB CURRENCY
      Sb_YabanciDil_GostergesiDC CURRENCY
      Sb_EkDersUcreti1 CURRENCY, Sb_EkDersUcreti2 CURRENCY, Sb_EkDersUcreti3 CURRENCY
      Sb_EkDersUcreti4 CURRENCY, Sb_EkDersUcreti5 CURRENCY, Sb_Ekders_Tipleri TEXT(10)
      Sb_MasterOrani1 SINGLE, Sb_DoktoraOrani1 SINGLE
      Sb_SendikaGvDahil YESNO, Sb_OyakGVDahil YESNO, IlksanGVDahil YESNO, Sb_Vekil_Em_Taz YESNO
      Sb_Tayin_Bed_Rapor_Kes YESNO, Sb_IkinciGorevOtomatik YESNO, Sb_AileVeCocuktanSendikaKes YESNO
      Sb_EmEkGos_FiilDer_Al YESNO, Sb_EmTazMatr_Yuk_Tam YESNO, Sb_Terfi_Per_Goster YESNO
      Sb_Otomatik_Kidem_Terfisi YESNO, Sb_EmTazOranFarki YESNO, Sb_IlkAyTazmOranFark YESNO
      Sb_TerfideLojmanTazFarki YESNO, Sb_TerfiBesKesintisiVar BYTE
      Sb_MutemetPersonelNo CURRENCY, Sb_Mutemet_Adi TEXT(30), Sb_Mutemet_Soyadi TEXT(30)
      Sb_Mutemet_Unvani TEXT(50), Sb_Tahakkuk_Adi TEXT(30), Sb_Tahakkuk_Soyadi TEXT(30)
      Sb_Tahakkuk_Unvani TEXT(50), Sb_Ita_Adi_Soyadi TEXT(60), Sb_Ita_Unvani TEXT(50)
      Sb_Saymanlik_Adi TEXT(60), Sb_Saymanlik_Unvani TEXT(50), Sb_Kurum_Saymanlik_Adi TEXT(100)
      Sb_Saymanlik_Kurum_No TEXT(20), Sb_SaymanlikKodu TEXT(20), Sb_DaireKodu TEXT(20)
      Sb_BirimKodu TEXT(20), Sb_BirimAdi TEXT(100), Sb_KurumsalKod TEXT(30), Sb_FonksiyonelKod TEXT(30)
      Sb_BagliOlduguKurum TEXT(100), Sb_Butce_Dai_Baskan TEXT(60)
      Sb_VergiDairesi TEXT(50), Sb_VergiSicilNo TEXT(20), Sb_Kurum_Il TEXT(30), Sb_Kurum_Ilce TEXT(30)
      Sb_Adres TEXT(100), Sb_Adres2 TEXT(100), Sb_PostaKodu TEXT(10)
      Sb_Tel_Alan_Kodu TEXT(5), Sb_Telefon TEXT(20), Sb_Fax TEXT(20)
      SB_BASLIK TEXT(240), SB_ONAY1 TEXT(90), SB_ONAY2 TEXT(90), SB_ONAY3 TEXT(90), SB_ONAY4 TEXT(90)
      SB_ONAY5 TEXT(90)
      Sb_Ekp CURRENCY, Sb_OIV CURRENCY
      Sb_LojmanKesintisi_Evet YESNO, Sb_Muk_100Artis YESNO, Sb_TerfiIlkAyKesVar YESNO)"),
                    {anahtar(QStringLiteral("Idx_Ay"), {QStringLiteral("Sb_Ay")})}};

  // ---- per-month lists beside the constants ----
  t << db::TableDef{QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
                    alanlar("Sb_Ay SHORT, Sb_Key SHORT, Sb_Baslangic CURRENCY, Sb_Bitis CURRENCY, "
                            "Sb_Yuzde CURRENCY"),
                    {anahtar(QStringLiteral("Idx_Ay"), {QStringLiteral("Sb_Ay")}, false)}};
  // The key is month plus Sb_Key, so a month holds several bands and each band number once: (3, 1)
  // and (3, 2) go together, a second (3, 1) is refused. The tax brackets above have only a plain
  // index on the month, so there the database does not stop a repeated Sb_Key.
  t << db::TableDef{QStringLiteral("Sabit_Lojman_Tazminatlari"),
                    alanlar("Sb_Ay SHORT, Sb_Key SHORT, Sb_Baslangic_EkGosterge CURRENCY, "
                            "Sb_Bitis_EkGosterge CURRENCY, Sb_Tutar CURRENCY"),
                    {anahtar(QStringLiteral("PrimaryKey"), {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Key")})}};
  // BordroSablonVerileri fills this table for months 1 to 12 and names it by a literal that also
  // forms the name of its CSV file; a rename has to be made in all three places. Sb_Key is a BYTE
  // here, so band numbers end at 255, while the housing bands above use SHORT.
  t << db::TableDef{QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"),
                    alanlar("Sb_Ay SHORT, Sb_Key BYTE, Sb_Baslangic_EkGosterge CURRENCY, "
                            "Sb_Bitis_EkGosterge CURRENCY, Sb_Emekli_Taz_Oran CURRENCY"),
                    {anahtar(QStringLiteral("PrimaryKey"), {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Key")})}};
  // The deduction number is unique within its month only, so the same number may stand for
  // something else in another month. Number, kind and amount have the same types as their
  // counterparts in Personel_OzelKesinti; keep the two alike, or a value that fits one table may
  // not fit the other.
  t << db::TableDef{QStringLiteral("Sabit_Ozel_Kesintiler"),
                    alanlar("Sb_Ay SHORT, Sb_Ozel_Kes_No SHORT, Sb_Kesinti_Turu TEXT(50), Sb_Tutar CURRENCY"),
                    {anahtar(QStringLiteral("PrimaryKey"),
                             {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Ozel_Kes_No")})}};
  // As the month is part of the key, code and name are stored again for each month. Changing them
  // in one month's row leaves the rows of the other months as they were.
  t << db::TableDef{QStringLiteral("Sabit_Diger_Kesinti_Isimleri"),
                    alanlar("Sb_Ay SHORT, Sb_Key SHORT, Sb_Kes_Kodu TEXT(10), Sb_Diger_Kesinti_Adi TEXT(50)"),
                    {anahtar(QStringLiteral("PrimaryKey"), {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Key")})}};
  // All four key fields are needed to find one row: (1, type, 9, 1) and (1, type, 9, 2) are two
  // steps of the same grade, and each type has its own set. A key field cannot be left empty, so
  // every row must name its type, grade and step. The template fills months 1 to 12 from a CSV
  // file.
  t << db::TableDef{QStringLiteral("Sabit_Gosterge_EkGosterge"),
                    alanlar("Sb_Ay SHORT, Sb_Tipi TEXT(10), Sb_Derece SHORT, Sb_Kademe SHORT, "
                            "Sb_Gosterge LONG, Sb_EkGosterge LONG"),
                    {anahtar(QStringLiteral("PrimaryKey"),
                             {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Tipi"), QStringLiteral("Sb_Derece"),
                              QStringLiteral("Sb_Kademe")})}};
  // Sb_Taz_Sira numbers the items within a month, and Sabit_UnvanTazminat_Bilgileri below has a
  // field of the same name and type. No relation between the two is declared, so the database
  // neither checks that the item exists nor removes the other rows with it. This table is also
  // among those the template loads from CSV files.
  t << db::TableDef{QStringLiteral("Sabit_Tazminat_Isimleri"), alanlar(R"(
      Sb_Ay SHORT, Sb_Taz_Sira SHORT, Sb_Taz_Kodu TEXT(2), Sb_Tazminat_Adi TEXT(20), Sb_Taz_Tip TEXT(1)
      Sb_Gv_Dahil YESNO, Sb_Dv_Dahil YESNO, Sb_EmekKes_Dahil YESNO, Sb_RaporKes_Dahil YESNO
      Sb_HeyetRap_Dahil YESNO, Sb_Taz_Izin_Sinir SHORT, Sb_Taz_Izin_Kes_Oran CURRENCY)"),
                    {anahtar(QStringLiteral("PrimaryKey"),
                             {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Taz_Sira")})}};
  // One row per month, title, allowance item and grade, so the same title can have different
  // figures at each grade. Points and rate are DOUBLE because CURRENCY keeps four decimals only;
  // the amount is money and stays CURRENCY, which adds up without binary rounding.
  t << db::TableDef{QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
                    alanlar("Sb_Ay SHORT, Sb_Unvan TEXT(30), Sb_Taz_Sira SHORT, Sb_Derece SHORT, "
                            "Sb_Puan DOUBLE, Sb_Oran DOUBLE, Sb_Tutar CURRENCY"),
                    {anahtar(QStringLiteral("PrimaryKey"),
                             {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Unvan"), QStringLiteral("Sb_Taz_Sira"),
                              QStringLiteral("Sb_Derece")})}};
  // The difference periods: the coefficients saved on the set-up screens (Sb_Ay 0) and those a
  // period's calculation used (Sb_Ay 13..22), each column typed as its Sabit_Bilgiler column (the
  // check adds Sb_TayinZayif and Sb_SendikaYardimi); one row per period with its base month.
  t << db::TableDef{QStringLiteral("Sabit_Fark_Katsayilari"), alanlar(R"(
      Sb_Ay SHORT, SB_maas_katsayisi DOUBLE, SB_gucluk_katsayisi DOUBLE, SB_taban_aylik_gosterge CURRENCY
      SB_taban_aylik_katsayi DOUBLE, SB_kidem_aylik_puani CURRENCY, SB_en_yuksek_devlet_memuru_gostergesi CURRENCY
      SB_aile_yardimi CURRENCY, SB_cocuk_yardimi CURRENCY, SB_max_cocuk_yardimi_sayisi CURRENCY, Sb_Tayin CURRENCY
      Sb_TayinKuvvetli CURRENCY, Sb_TayinHemsire CURRENCY, SB_Kefalet SINGLE, SB_Oyak SINGLE
      SB_emekli_kesenek_personel CURRENCY, SB_emekli_kesenek_devlet CURRENCY, Sb_Ilksan SINGLE
      SB_damga_vergisi_orani SINGLE)"),
                    {}};
  // The index list is empty, as for the coefficients above: the database itself accepts two rows
  // for the same period. Keeping one row per period is up to the code that writes here, which has
  // to replace or delete the old row first.
  t << db::TableDef{QStringLiteral("Sabit_Fark_Bilgileri"),
                    alanlar("Sb_Ay SHORT, Sb_Fark_Ay SHORT, Sb_Kacinci SHORT, Sb_Fark_Aciklama TEXT(50), "
                            "Sb_Kac_Gunluk SHORT"),
                    {}};
  // The institution's banks (BankaSiraNo 1 or 2, the key), with the bank and branch they name in
  // SABIT.MDB; name, branch and branch code are copies taken when the branch was picked.
  t << db::TableDef{QStringLiteral("Sabit_BankaBilgileri"),
                    alanlar("BankaKurumHesapNo TEXT(35), BankaSubeKodu TEXT(30), BankaSiraNo BYTE, BankaKodu SHORT, "
                            "BankaAdi TEXT(50), BankaSubesi TEXT(50), BankaSubeSiraNo LONG"),
                    {anahtar(QStringLiteral("PrimaryKey"), {QStringLiteral("BankaSiraNo")})}};
  // Saved cash-voucher definitions: one header per definition number and its 72 lines. The check
  // adds txtBankaSaymanlikSubeKodu, bytSosyalYardimUcretteCiksin, bytKisaVadeliYasliliktaCiksin
  // and bytEkDers6Dahil. An option a save does not name starts at 0.
  {
    // Held in a variable instead of being passed straight on, because the notation that alanlar
    // reads has no way to write a default value; the defaults are set on the finished list.
    QList<db::ColumnDef> baslik = alanlar(R"(
        lngKod LONG, txtAd TEXT(50), bytMaasDahil BYTE, bytKistelDahil BYTE, bytTerfiDahil BYTE
        bytEkDers1Dahil BYTE, bytEkDers2Dahil BYTE, bytEkDers3Dahil BYTE, bytEkDers4Dahil BYTE
        bytEkDers5Dahil BYTE, bytFarkDahil BYTE, bytButceGideriToplami BYTE
        bytKurumsalKodBasliktatamCiksin BYTE, bytNormalPersonel BYTE, bytButceDisiAvansVar BYTE
        bytAraToplamlariYaz BYTE, bytEmTazm160Hesapta BYTE, bytGirisveArtisinYarisiEmDevKeste BYTE
        bytEczanelerAyriAyri BYTE, bytSendikalarAyriAyri BYTE, bytYansitma BYTE
        bytYansitmaOncesiToplam BYTE, bytBaslikTekSatir BYTE, bytSayistayVizesi BYTE, bytTutarSagda BYTE
        txtAdiSoyadi TEXT(50), txtKimlikNo TEXT(30), txtBankaAdi TEXT(110), txtHesapNo TEXT(35)
        txtNeden1 TEXT(100), txtNeden2 TEXT(100), txtEk1 TEXT(100), txtEk2 TEXT(100), txtEk3 TEXT(100)
        txtEk4 TEXT(100), txtEk5 TEXT(100), txtEk6 TEXT(100), txtMemur TEXT(50), txtSef TEXT(50)
        txtMudurYrd TEXT(50), txtVerileEmriNo TEXT(20), txtYevmiyeNo TEXT(20), txtNevi TEXT(50)
        TxtTarihi TEXT(20), txtNosu TEXT(20), dblTutari DOUBLE)");
    // Only the BYTE fields receive the default; lngKod, the texts and dblTutari stay NULL when an
    // insert leaves them out. The value is SQL text, hence "0" in quotes. It applies to a column
    // the insert does not name, so an explicit NULL is still stored as NULL. Fields the check adds
    // later are not in this list and get nothing from the loop. A new option written as BYTE in
    // the text above is covered without further work.
    for (db::ColumnDef& c : baslik)
      if (c.type == db::ColumnType::Byte) c.defaultSql = QStringLiteral("0");
    // The key is the definition number alone, so saving an existing number again has to update or
    // replace its header; a plain second insert would be refused.
    t << db::TableDef{QStringLiteral("TBLNAKITFISIBASLIK_2004"), baslik,
                      {anahtar(QStringLiteral("PrimaryKey"), {QStringLiteral("lngKod")})}};
  }
  // Lines belong to a header through lngKod, and lngSiraNo numbers them. The index is not unique,
  // so the database accepts the same line number twice: code that saves a definition again must
  // remove or overwrite its old lines itself. The index has the name of its first field, so
  // "lngKod" means the index when passed to Yapi::indexVar or indexSil and the column when passed
  // to alanVar.
  t << db::TableDef{QStringLiteral("TBLNAKITFISIDETAY_2004"), alanlar(R"(
      lngKod LONG, lngSiraNo LONG, bytKalemNo BYTE, txtAciklama TEXT(100), txtHesKodu TEXT(20)
      txtFonksiyonelKod1 TEXT(10), txtFonksiyonelKod2 TEXT(10), txtFonksiyonelKod3 TEXT(10)
      txtFonksiyonelKod4 TEXT(10), txtFinansKodu TEXT(10), txtEkonomikKod1 TEXT(10)
      txtEkonomikKod2 TEXT(10), txtEkonomikKod3 TEXT(10), txtEkonomikKod4 TEXT(10))"),
                    {anahtar(QStringLiteral("lngKod"), {QStringLiteral("lngKod"), QStringLiteral("lngSiraNo")}, false)}};

  // ---- the personnel month record: one row per person and month index ----
  t << db::TableDef{QStringLiteral("Personel_Genel"), alanlar(R"(
      Per_Sira_No LONG, Per_Ay SHORT, Per_Ad TEXT(30), Per_Soyad TEXT(30), Per_TcKimlikNo TEXT(15)
      Per_Vergi_No TEXT(15), Per_Baba_Adi TEXT(20), Per_Ana_Adi TEXT(20), Per_Dogum_Yeri TEXT(20)
      Per_Dogum_Tarihi DATETIME, Per_Nufus_Cinsiyet TEXT(10), Per_MedeniHal TEXT(15), Per_Med_Hal TEXT(15)
      Per_Din TEXT(15), Per_Kan_Grup TEXT(10), Per_Uyruk SHORT, Per_Kizlik_Soyadi TEXT(20)
      Per_Il TEXT(20), Per_Ilce TEXT(30), Per_Mahalle_Koy TEXT(15), Per_Nufus_Cilt TEXT(10)
      Per_Aile_Sira_No TEXT(10), Per_Nufus_Sira_No TEXT(10), Per_Nufus_Seri_No TEXT(15)
      Per_Nufus_Kayit_No TEXT(10), Per_Verildigi_Nufus TEXT(20), Per_Nufus_Verilis_Nedeni TEXT(10)
      Per_Nufus_Verilis_tarih DATETIME, Per_Es_Adi TEXT(20), Per_Es_Gorev TEXT(20)
      Per_Es_Gorev_Yeri TEXT(20), Per_Ev_Adres TEXT(90), Per_Posta_Kodu TEXT(5), Per_Alan_Kodu TEXT(3)
      Per_Ev_Tel TEXT(13), Per_Cep_Tel TEXT(13), Per_Email TEXT(50), Per_Karne_No TEXT(8)
      Per_Karne_Gecerlilik_Suresi DATETIME
      Per_Mebsis_No TEXT(10), Per_Kurulus_Sicil_No TEXT(10), Per_Emekli_Sicil_No TEXT(10)
      Per_SSK_Sicil_No TEXT(15), Per_Ilksan_Sicil_No TEXT(10), Per_Saymanlik_Personel_Karti TEXT(15)
      Per_Banka_Hesap_No TEXT(26), Per_Gorev TEXT(30), Per_Brans TEXT(20), Per_Sinifi SHORT
      Per_Kadro TEXT(3), Per_Hizmet_Yeri TEXT(1), Per_Gorev_Yeri_Okul TEXT(50)
      Per_Gorev_Yeri_Il_Ilce TEXT(25), Per_Geldigi_Kurum_Adi TEXT(25), Per_Mezun_Old_Okul TEXT(25)
      Per_OgrenimDurumu TEXT(30), Per_ISKUR_MeslekKodu TEXT(10), Per_OzurluHukumlu BYTE
      Per_Ise_Ilk_Giris_Tarihi DATETIME, Per_Ilk_Giris_Tarih DATETIME
      Per_Kurulusa_Ilk_Giris_Tarihi DATETIME, Per_NakilGittigiYer TEXT(25), Per_Nakil_Belge_No TEXT(15)
      Per_NakilAtamaTarihi DATETIME, Per_NakilTebligTarihi DATETIME, Per_Tayin_Tarihi DATETIME
      Per_Ucretli BYTE, Per_Kadro_Durumu TEXT(50), Per_Islem_Tarihi DATETIME
      Per_Emeklilik_Tarihi DATETIME, Per_Vekilmi YESNO, Per_TorbaKadro YESNO
      Per_Derece SHORT, Per_Kademe SHORT, Per_Gosterge DOUBLE, Per_EkGosterge DOUBLE
      Per_Muktesep_Derece SHORT, Per_Muktesep_Kademe SHORT, Per_Muktesep_Gos LONG
      Per_Muktesep_EkGos LONG, Per_Muktesep_IlaveEkGos LONG, Per_KidemYili SHORT, Per_KidemAy DOUBLE
      Per_Makam_Gosterge DOUBLE, Per_Makam_Tazminati LONG, Per_Tazminat_Dahil LONG
      Per_Maas_Orani DOUBLE, Per_Maas_Orani_Esas TEXT(5), Per_Tayin_Cesidi SHORT
      Per_Gorev_2 CURRENCY, Per_IkinciGorevOtomatik YESNO, Per_Sakatlik_Derece TEXT(10)
      Per_Lojman_Tazminati_Var YESNO, Per_OzellestirmeToplami CURRENCY, Per_VazifeHarpMalulu BYTE
      Per_YabanciDil_Gosterge TEXT(2), Per_YabanciDil_Gosterge2 TEXT(2), Per_YabanciDil_Gosterge3 TEXT(2)
      Per_YabanciDil_Gosterge4 TEXT(2), Per_YabanciDil_Gosterge5 TEXT(2), Per_YabanciDil_Gosterge6 TEXT(2)
      Per_YDilBaslamaTarihi DATETIME, Per_YDilBaslamaTarihi1 DATETIME, Per_YDilBaslamaTarihi2 DATETIME
      Per_YDilBaslamaTarihi3 DATETIME, Per_YDilBaslamaTarihi4 DATETIME, Per_YDilBaslamaTarihi5 DATETIME
      Per_YDilBaslamaTarihi6 DATETIME
      Per_YDilBitisTarihi DATETIME, Per_YDilBitisTarihi1 DATETIME, Per_YDilBitisTarihi2 DATETIME
      Per_YDilBitisTarihi3 DATETIME, Per_YDilBitisTarihi4 DATETIME, Per_YDilBitisTarihi5 DATETIME
      Per_YDilBitisTarihi6 DATETIME, Per_Yab_Dil_Miktari CURRENCY
      Per_Es_Durumu SHORT, Per_AileYardim YESNO, Per_CocukSayisi SHORT, Per_Esas_CocukSayisi SHORT
      Per_Sendika_Adi TEXT(50), Per_Sendika_No TEXT(30), Per_Oyak_Kodu SHORT, Per_Oyak_Varmi YESNO
      Per_Ilksan_Varmi YESNO, Per_Ilksan_Kes LONG, Per_Ilksan_Ikraz CURRENCY, Per_Kefalet_Varmi YESNO
      Per_Ikraz CURRENCY, Per_Silah_Kes CURRENCY
      Per_Askerlik_Borcu CURRENCY, Per_Askerlik_Borcu_Top CURRENCY, Per_Askerlik_Odenen CURRENCY
      Per_Icra CURRENCY, Per_Icra_Top CURRENCY, Per_Icra_Odenen CURRENCY, Per_Nafaka CURRENCY
      Per_Disiplin_Cezasi1 CURRENCY, Per_Disiplin_Cezasi2 CURRENCY, Per_Disiplin_Cezasi LONG
      Per_LojmanM2 DOUBLE, Per_Lojman_Kes CURRENCY, Per_Bu_Ay_Rapor_Gun SHORT
      Per_Toplam_Rapor_Gun SHORT, Per_Heyet_Rapor_Gun DOUBLE
      Per_Ozel_Sigorta CURRENCY, Per_Ozel_Sigorta_Top CURRENCY, Per_Ozel_Sigorta_Odenen CURRENCY
      Per_OzelSigortaPolice SHORT, Per_Bireysel_Emeklilik CURRENCY, Per_BireyselEmeklilikOrani SINGLE
      Per_BES_Sirketi SHORT
      Per_Diger_Kes1 CURRENCY, Per_Diger_Kes2 CURRENCY, Per_Diger_Kes3 CURRENCY, Per_Diger_Kes4 CURRENCY
      Per_Diger_Kes5 CURRENCY, Per_Diger_Kes6 CURRENCY, Per_Diger_Kes7 CURRENCY, Per_Diger_Kes8 CURRENCY
      Per_Diger_Kes9 CURRENCY, Per_Diger_Kes10 CURRENCY
      Per_EkMatrah_Plus CURRENCY, Per_EkMatrah_Minus CURRENCY, Per_YillikMatrah CURRENCY
      Per_SGK_GirisTarihi DATETIME, Per_SGK_CikisTarihi DATETIME
      Per_TerfiOldu SHORT, Per_TerfiMaastaYapildi SHORT, Per_Terfi_Durumu TEXT(20)
      Per_SonTerfiTuru TEXT(1), Per_SonKidemYili SHORT, Per_SonFiiliDerece SHORT
      Per_SonFiiliKademe SHORT, Per_SonEmekliDerece SHORT, Per_SonEmekliKademe SHORT
      Per_Banka_Hesap_Kontrol_Sayisi DOUBLE, Per_Sendika_Orani DOUBLE, Per_SendikaAidati CURRENCY
      Per_SendikaAidati_Aliyor YESNO)"),
                    {anahtar(QStringLiteral("Per_No_Ay"),
                             {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay")})}};

  // Relatives: one row per relative of a person, whatever the month.
  t << db::TableDef{QStringLiteral("Akrabalar"), alanlar(R"(
      Per_Sira LONG, Per_Yak_Sira LONG, Per_Hasta_Adi TEXT(20), Per_HastaSAdi TEXT(40)
      Per_TckimlikNo TEXT(15), Per_Yakinligi TEXT(15), Per_Dogum_Tar DATETIME, Per_Karne_No TEXT(15)
      Per_Karne_Gecerlilik_Suresi DATETIME, Yararlanma_Nedeni SHORT, Cinsiyeti SHORT)"),
                    {anahtar(QStringLiteral("PrimaryKey"),
                             {QStringLiteral("Per_Sira"), QStringLiteral("Per_Yak_Sira")})}};

  // Actual and notional service increase: one row per person. Readers address the fields by
  // position: keep their order.
  t << db::TableDef{QStringLiteral("Personel_Fiili_Itibari"), alanlar(R"(
      Per_Sira_No LONG, Per_Fiil_Hiz_Sur_Ay SHORT, Per_Fiil_Hiz_Sur_Gun SHORT, Per_Fiil_Hiz_Tutar CURRENCY
      Per_Iti_Hiz_Sur_Ay SHORT, Per_Iti_Hiz_Sur_Gun SHORT, Per_Iti_Hiz_Tutar CURRENCY)"),
                    {anahtar(QStringLiteral("Idx_Per_No"), {QStringLiteral("Per_Sira_No")})}};

  // ---- per-person tables of the deductions and promotions parts ----
  // Garnishment and alimony files: one row per person, month and file number.
  t << db::TableDef{QStringLiteral("Personel_Icra"), alanlar(R"(
      Per_Sira_No LONG, Per_Icra_Dairesi TEXT(35), Per_Icra_DaiKod TEXT(10), Per_Ay SHORT, Per_Icra_No SHORT
      Per_Icra_Dosya_No TEXT(30), Per_Karsi_Saymanlik_Kodu TEXT(20), Per_Taksit_Sayisi SHORT
      Per_KesilecekOran1 SHORT, Per_KesilecekOran2 SHORT, Per_Toplam_Tutar CURRENCY
      Per_Toplam_Kesilen CURRENCY, Per_Taahhut_Tutari CURRENCY, Per_Bu_Ay_Kesilen CURRENCY)"),
                    {}};
  // Unlike Personel_Icra above, these rows have no month: a deduction entered for a person stands
  // until the row is changed or deleted. There is no key either, so the database allows the same
  // person and deduction number twice, and a search by person reads the whole table.
  t << db::TableDef{QStringLiteral("Personel_OzelKesinti"),
                    alanlar("Per_Sira_No LONG, Per_Ozel_Kes_No SHORT, Per_OzelKesinti_Turu TEXT(50), "
                            "Per_OzelKesinti_Tutari CURRENCY"),
                    {}};
  // The promotion plan and, below, the promotion results carry every column (TerfiTablolari.h).
  t << db::TableDef{kTerfiPlani, TerfiPlaniAlanlari(),
                    {anahtar(QStringLiteral("Per_Index"), {QStringLiteral("Per_Sira_No")})}};

  // ---- calculated pay: salary and partial-month results (same layout), promotion differences ----
  // The result columns the salary engine writes (the check adds the later ones).
  for (const char* ad : {"Personel_Aylik_Hesap", "Personel_Kistel"}) {
    // The body runs once for each of the two names, so a field added to this text goes into both
    // tables, which keeps them alike; a field for one of them alone cannot be written here. The
    // key allows one result per person and month in each table, so a new calculation has to
    // replace the earlier row. The index name Per_No_Ay recurs, also in Personel_Genel, without a
    // clash, because Access keeps index names per table. Access also limits a table to 255 fields,
    // and those the check adds count towards it.
    t << db::TableDef{QString::fromLatin1(ad), alanlar(R"(
        Per_Sira_No LONG, Per_Ay SHORT, Per_Emekli_Matrah CURRENCY, Per_EmekliKesenekDevlet CURRENCY
        Per_EmekliKesenekPersonel CURRENCY, Per_GirisArtisi CURRENCY, Per_AskerlikBorcu CURRENCY
        Per_SilahKesintisi CURRENCY, Per_AylikGVmatrahi CURRENCY, Per_AsgariGecimIndirimi CURRENCY
        Per_GelirVergisi CURRENCY, Per_DamgaVergisi CURRENCY, Per_BireyselEmeklilikKesintisi CURRENCY
        Per_FiiliDerece SHORT, Per_FiiliKademe SHORT, Per_FiiliGosterge DOUBLE, Per_FiiliEkGosterge DOUBLE
        Per_EmekliDerece SHORT, Per_EmekliKademe SHORT, Per_EmekliGosterge DOUBLE
        Per_EmekliEkGosterge DOUBLE, Per_KidemYili SHORT, Per_Tutar CURRENCY, Per_EkTutar CURRENCY
        Per_TabanAylik CURRENCY, Per_Sozlesme_Tutari CURRENCY, Per_KidemAylik CURRENCY
        Per_DilTazminati CURRENCY, Per_DilTazminati1 CURRENCY, Per_DilTazminati2 CURRENCY
        Per_DilTazminati3 CURRENCY, Per_DilTazminati4 CURRENCY, Per_DilTazminati5 CURRENCY
        Per_DilTazminati6 CURRENCY, Per_DilTazminati7 CURRENCY, Per_AileYardimi CURRENCY
        Per_CocukYardimi CURRENCY, Per_EgitimTazminati CURRENCY, Per_OzelHizmetTazminati CURRENCY
        Per_Ohal CURRENCY, Per_OHALtazminati CURRENCY, Per_Tazminat3 CURRENCY, Per_Tazminat4 CURRENCY
        Per_Tazminat5 CURRENCY, Per_Tazminat6 CURRENCY, Per_Tazminat7 CURRENCY, Per_Tazminat8 CURRENCY
        Per_Tazminat9 CURRENCY, Per_Tazminat10 CURRENCY, Per_isGuclugu CURRENCY, Per_2Gorev CURRENCY
        Per_TasarrufDevlet CURRENCY, Per_LojmanTazminati CURRENCY, Per_TayinBedeli CURRENCY
        Per_MakamTazminati CURRENCY, Per_GelirlerToplami CURRENCY, Per_Sakatlik CURRENCY
        Per_KonutKesintisi SHORT, Per_Ikraz CURRENCY, Per_Icra CURRENCY, Per_Eczane_Kes SHORT
        Per_Ilksan CURRENCY, Per_Nafaka CURRENCY, Per_IlksanIkraz CURRENCY, Per_Askerlik_Ind CURRENCY
        Per_LojmanKesintisi CURRENCY, Per_GirisArtisKesintisi CURRENCY, Per_Kefalet CURRENCY
        Per_OyakKesintisi CURRENCY, Per_KesintilerToplami CURRENCY, Per_TazminatDevlet CURRENCY
        Per_TazminatPersonel CURRENCY, Per_tasarrufmatrahi CURRENCY, Per_asgariucretFarki CURRENCY
        Per_saymanlikara CURRENCY, Per_emtemg SHORT, Per_artiskesintisi CURRENCY
        Per_yillikgvmatrahi CURRENCY, Per_disiplincezasi CURRENCY, Per_sendikaaidati CURRENCY
        Per_SendikaAidati1 CURRENCY, Per_SendikaAidati2 CURRENCY, Per_SendikaAidati3 CURRENCY
        Per_aylikindirimtoplami CURRENCY, Per_fazlacalisma SHORT, Per_artis SHORT
        Per_Gelir_Vergisi_Dilim_1 CURRENCY, Per_Gelir_Vergisi_Dilim_2 CURRENCY
        Per_Gelir_Vergisi_Dilim_3 CURRENCY, Per_Gelir_Vergisi_Dilim_4 CURRENCY, Per_GelirVergisi1 CURRENCY
        Per_GelirVergisi2 CURRENCY, Per_GelirVergisi3 CURRENCY, Per_GelirVergisi4 CURRENCY
        Per_Diger_Kes1 CURRENCY, Per_Diger_Kes2 CURRENCY, Per_Diger_Kes3 CURRENCY, Per_Diger_Kes4 CURRENCY
        Per_Diger_Kes5 CURRENCY, Per_Diger_Kes6 CURRENCY, Per_Diger_Kes7 CURRENCY, Per_Diger_Kes8 CURRENCY
        Per_Diger_Kes9 CURRENCY, Per_Diger_Kes10 CURRENCY, Per_tazminatmatrahi_devlet CURRENCY
        Per_tazminatmatrahi_personel CURRENCY, Per_OzelSigorta CURRENCY, Per_Bireysel_Emeklilik CURRENCY
        Per_Net CURRENCY, Per_OzellestirmeFarki DOUBLE, Per_VergiIadesi CURRENCY
        Per_VergiIadesi_DamgaVergisi CURRENCY, Per_Icra1 CURRENCY, Per_Icra2 CURRENCY, Per_Icra3 CURRENCY)"),
                      {anahtar(QStringLiteral("Per_No_Ay"),
                               {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay")})}};
  }
  // Name, fields and indexes all come from TerfiTablolari.h, so a column of the promotion results
  // is added there and not here.
  t << db::TableDef{kTerfiSonuclari, TerfiSonucAlanlari(), TerfiSonucIndeksleri()};
  // The order of the list is the order in which missing tables are created. No layout written out
  // above refers to another table, so a new one can be put in at any place.
  return t;
}

}  // namespace

// Creates those base tables the database lacks, and leaves the others alone. Tables are compared
// by name only: one that exists with fewer or other fields counts as present and is not altered. A
// second run finds every name and changes nothing. On an empty database all the layouts are
// created, and the steps of the check can then add their fields to them.
void BordroTemelTablolar(const mvx::db::Database& db) {
  // The layouts are the same at every check of every database: built from their text once.
  static const QList<db::TableDef> tablolar = bordroTemelTablolari();
  // The names are read once, before anything is written, so the whole comparison works on one
  // picture of the database.
  QStringList mevcut = db::tableNames(db);
  for (QString& ad : mevcut) ad = ad.toLower();
  // Pointers instead of copies of these long definitions. They stay valid because they point into
  // the static list above, which is const and lives until the program ends.
  QList<const db::TableDef*> eksik;
  for (const db::TableDef& tanim : tablolar)
    if (!mevcut.contains(tanim.name.toLower())) eksik << &tanim;
  if (eksik.isEmpty()) return;  // a current database: nothing to write, no write lock taken
  // All missing tables are made in one unit of work. If three are missing and the second fails
  // with an exception, commit is not reached and the first is rolled back too; the next check then
  // finds the same three missing and starts again.
  db::UnitOfWork is(db);
  // Each call receives fields and indexes together, so no table is left behind without its key.
  for (const db::TableDef* tanim : eksik) db::createTable(db, *tanim);
  // Needed for the tables to stay: a unit of work that ends without commit is rolled back.
  is.commit();
}

}  // namespace Sema
