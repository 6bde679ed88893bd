/*
 * Fills the databases a test runs on with a fixture institution for January 2025, or brings the
 * program to a new officer's first day by driving its real login dialogs. State is shared through
 * the global Durum object, whose two database handles receive the rows: what institutions share
 * goes to SabitDb, what belongs to a month to BordroDb. The rows refer to one another by literal
 * numbers and texts, so persons, duties, branches and unions must agree across the tables below.
 * The institution is filled in one unit of work, and only after its commit are the voucher kept
 * and the salaries of two persons calculated from those rows. The first-day state is built once
 * per process and restored from a folder copy afterwards.
 */
#include "support/Fikstur.h"
#include "common/NumaraKusagi.h"
#include "galeri/GaleriVerisi.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

#include "common/durum/Durum.h"
#include "common/KurumDosyalari.h"
#include "shell/anaform/MenuKomutlari.h"
#include "common/VeritabaniAc.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/AnaPencereBaglantilari.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/GirisAkisi.h"
#include "engine/AyAdlari.h"
#include "engine/Hesaplama.h"
#include "engine/KidemTerfisi.h"
#include "platform/db/Database.h"
#include "platform/db/UnitOfWork.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "support/TestDonemi.h"

namespace Galeri {

namespace {

// January 2025 (first half of the year) as the official tables give it.
struct Deger {
  // Plain ASCII, because it is turned into a QString with fromLatin1 and joined into the INSERT
  // text as a column name.
  const char* sutun;
  double deger;
};
// Each entry adds one column and one bound value to the single Sabit_Bilgiler row of January. A
// new constant therefore needs only a line here, as long as the table has a column of that name.
constexpr Deger kOcakSabitleri[] = {
    {"Sb_Maas_Katsayisi", 1.012556},
    {"Sb_Gucluk_Katsayisi", 0.321115},
    {"Sb_Taban_Aylik_Gosterge", 1000},
    {"Sb_Taban_Aylik_Katsayi", 15.848415},
    {"Sb_Kidem_Aylik_Puani", 20},
    {"Sb_En_Yuksek_Devlet_Memuru_Gostergesi", 9500},
    {"Sb_Cocuk_Yardimi", 250},
    {"Sb_Max_Cocuk_Yardimi_Sayisi", 2},
    {"Sb_Aile_Yardimi", 2273},
    {"Sb_Damga_Vergisi_Orani", 7.59},
    {"Sb_Emekli_Kesenek_Personel", 16},
    {"Sb_Emekli_Kesenek_Devlet", 20},
    {"Sb_SendikaYardimi", 707},
    {"Sb_Sakatlik_Indirimi1", 9900},
    {"Sb_Sakatlik_Indirimi2", 5700},
    {"Sb_Sakatlik_Indirimi3", 2400},
    {"Sb_Sifirlama_Katsayisi", 1},
    {"Sb_Sifirlama_Katsayisi_Liste", 1},
    {"dblDamgaVerSifirlamaKatsayisi", 1},
    {"Sb_YabanciDil_Gostergesi1", 1200},
    {"Sb_YabanciDil_Gostergesi2", 600},
    {"Sb_YabanciDil_Gostergesi3", 300},
    {"Sb_YabanciDil_Gostergesi4", 750},
    {"Sb_YabanciDil_GostergesiA2", 900},
    {"Sb_YabanciDil_GostergesiDB", 500},
    {"Sb_YabanciDil_GostergesiDC", 250},
    {"Sb_Rapor_Orani", 25},
    {"Sb_Rapor_Siniri", 7},
    {"Sb_Ilksan", 2},
    {"Sb_Kefalet", 1},
    {"Sb_Oyak", 10},
    {"Sb_Tayin", 12500},
    {"Sb_SSK_Gun_Saat_Siniri", 7.5},
    {"Sb_SSK_Sozlesmeli_Gun_Saat_Siniri", 7.5},
    {"Sb_Normal_SSK_Dev", 20.5},
    {"Sb_Normal_SSK_Per", 14},
    {"Sb_Emekli_SSK_Dev", 22.5},
    {"Sb_Emekli_SSK_Per", 7.5},
    {"Sb_Issizlik_Dev", 2},
    {"Sb_Issizlik_Per", 1},
    {"Sb_SSK_Tavan_BirGun", 6501.38},
    {"Sb_SSK_Taban_BirGun", 866.85},
    {"Sb_AsgariUcretBrutTutar", 26005.50},
    {"Sb_SGKAsgariUcret", 22104.67},
    {"Sb_SGKYaslilikPrimiDevlet", 11},
    {"Sb_SGKYaslilikPrimiKisi", 9},
    {"Sb_SGKSaglikPrimiDevlet", 7.5},
    {"Sb_SGKSaglikPrimiKisi", 5},
    {"Sb_SGKKisaVadeliDevlet", 2},
    {"Sb_SGKKisaVadeliDevletEmekli", 2},
    {"Sb_BireyselEmeklilikOrani", 3},
    {"Sb_Em_Ilk_Kes_Orn", 1},
    {"Sb_SaglikPrimiKisi", 5},
    {"Sb_YaslilikPrimiKisi", 9},
    {"Sb_YaslilikPrimiDevlet", 11},
    {"Sb_SaglikPrimiDevlet", 7.5},
    {"Sb_SaglikPrimiDevletNormalPersonel", 5},
    {"Sb_KismiZamanliSaatUcreti", 185.25},
    {"Sb_KismiZamanliSaatSiniri", 6},
    {"Sb_KismiZamanliTutari", 28750},
    {"Sb_SozlesmeTutari4B", 31540.15},
    {"Sb_Sozlesme_Tavani", 45200},
    {"Sb_IlaveOdeme_Gostergesi", 2200},
};

// The text counterpart of Deger. The column name is read as Latin-1, but the value as UTF-8,
// because the values contain Turkish letters that take more than one byte.
struct Metin {
  const char* sutun;
  const char* metin;
};
// The SB_ONAY and SB_BASLIK values are several fields in one string, held apart only by padding
// with spaces: title, name and duty in the first case, three heading lines in the second. When a
// name is changed, its padding has to change with it, counted in characters and not in bytes, or
// the following fields move.
constexpr Metin kOcakMetinleri[] = {
    {"SB_mutemet_adi", "AYŞE"},
    {"SB_mutemet_soyadi", "ÖZTÜRK"},
    {"SB_mutemet_unvani", "Şef"},
    {"SB_tahakkuk_adi", "MEHMET"},
    {"SB_tahakkuk_soyadi", "ÇELİK"},
    {"SB_tahakkuk_unvani", "Müdür Yardımcısı"},
    {"Sb_Ita_Adi_Soyadi", "ŞÜKRÜ GÜNEŞ"},
    {"Sb_Ita_Unvani", "Okul Müdürü"},
    {"Sb_Adres", "Cumhuriyet Mah. Atatürk Cad. No: 12"},
    {"Sb_Adres2", "Merkez"},
    {"Sb_PostaKodu", "03200"},
    {"Sb_Kurum_Il", "AFYONKARAHİSAR"},
    {"Sb_Kurum_Ilce", "MERKEZ"},
    {"Sb_Tel_Alan_Kodu", "272"},
    {"Sb_Telefon", "2141234"},
    {"Sb_Fax", "2141235"},
    {"Sb_SSK_Isyeri_Sicil_No", "28099010101234560301012"},
    {"Sb_Kefalet_Hesabi", "EEEE"},
    {"Sb_SendikaYardimiAylari", "100100100100"},
    {"SB_ONAY1", "Düzenleyen                    AYŞE ÖZTÜRK                   Şef                           "},
    {"SB_ONAY2", "Tahakkuk Amiri                MEHMET ÇELİK                  Müdür Yardımcısı              "},
    {"SB_ONAY3", "İta Amiri                     ŞÜKRÜ GÜNEŞ                   Okul Müdürü                   "},
    {"SB_BASLIK", "T.C.                                                        AFYONKARAHİSAR VALİLİĞİ                                     ATATÜRK ANADOLU LİSESİ MÜDÜRLÜĞÜ                            "},
};

// Grades 1..15 of the civil-servant scale.
constexpr int kGostergeler[15][9] = {
    {1320, 1380, 1440, 1500, 0, 0, 0, 0, 0},
    {1155, 1210, 1265, 1320, 1380, 1440, 0, 0, 0},
    {1020, 1065, 1110, 1155, 1210, 1265, 1320, 1380, 0},
    {915, 950, 985, 1020, 1065, 1110, 1155, 1210, 1265},
    {835, 865, 895, 915, 950, 985, 1020, 1065, 1110},
    {760, 785, 810, 835, 865, 895, 915, 950, 985},
    {705, 720, 740, 760, 785, 810, 835, 865, 895},
    {660, 675, 690, 705, 720, 740, 760, 785, 810},
    {620, 630, 645, 660, 675, 690, 705, 720, 740},
    {590, 600, 610, 620, 630, 645, 660, 675, 690},
    {560, 570, 580, 590, 600, 610, 620, 630, 645},
    {545, 550, 555, 560, 570, 580, 590, 600, 610},
    {530, 535, 540, 545, 550, 555, 560, 570, 580},
    {515, 520, 525, 530, 535, 540, 545, 550, 555},
    {500, 505, 510, 515, 520, 525, 530, 535, 540},
};

// One duty with its cost code and four allowance scores. The scores go, in this order, to the
// IsGuclugu, TemindeGucluk, IsRiski and MaliSorumluluk columns of GorevTanimlari.
struct Gorev {
  const char* adi;
  const char* maliyeKodu;
  double isGuclugu, temin, risk, maliSorumluluk;
};
// The position in this list gives the duty its GorevSiraNo, from 1 for the head to 7 for the last
// one. The persons and the allowances by title below name their duty by this exact text, so a
// changed spelling must be changed there too.
constexpr Gorev kGorevler[] = {
    {"Okul Müdürü", "31211", 1000, 0, 0, 500}, {"Müdür Yardımcısı", "31212", 800, 0, 0, 0},
    {"Öğretmen", "31219", 600, 0, 0, 0},       {"Uzman Öğretmen", "31220", 600, 0, 0, 0},
    {"Şef", "13130", 700, 0, 0, 300},          {"Memur", "13140", 600, 0, 0, 0},
    {"Hizmetli", "16120", 400, 0, 200, 0},
};

// Builds one INSERT with a question mark per column; the columns a and b of a table T give INSERT
// INTO T (a,b) VALUES (?,?). Both lists must have the same length and order. Table and column
// names go into the text as they are and have to be literals of this code, while the values are
// bound, so a surname with an apostrophe needs no escaping.
void ekle(const mvx::db::Database& db, const QString& tablo, const QStringList& sutunlar, const QVariantList& degerler) {
  QStringList yerler;
  for (qsizetype i = 0; i < sutunlar.size(); ++i) yerler << QStringLiteral("?");
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tablo, sutunlar.join(u','), yerler.join(u',')),
             mvx::db::Params::fromList(degerler));
}

}  // namespace

// Expects both databases of the current period to be open, with their tables present and without
// these rows, since nearly everything is inserted and not merged. The order matters: later UPDATE
// statements find only persons inserted before them, and the salary calculation at the end reads
// what the earlier steps wrote.
void KurumVerisiniDoldur() {
  Durum& d = durum();
  // References to the handles in Durum, not separate connections, so the unit of work below, the
  // inserts and the later calculation all work on the same two databases.
  const mvx::db::Database& sabit = d.SabitDb;
  const mvx::db::Database& bordro = d.BordroDb;
  // One unit of work over both databases: the rows are written at once, not one synchronised
  // write each.
  mvx::db::UnitOfWork isler({bordro, sabit});

  // The first name also becomes the institution's own name further down, so the institution
  // appears in its own list of schools.
  const QString okullar[] = {QStringLiteral("ATATÜRK ANADOLU LİSESİ"), QStringLiteral("CUMHURİYET İLKOKULU"),
                             QStringLiteral("AFYONKARAHİSAR GAZİ MESLEKİ VE TEKNİK ANADOLU LİSESİ"),
                             QStringLiteral("ŞEHİT ÖĞRETMEN ÜMİT ÇAĞLAR ORTAOKULU")};
  int no = 0;
  // A braced list is evaluated from left to right, so the increment in its first place is already
  // done when the last value is formed: the first school gets number 1 and code 711111, the fourth
  // gets 4 and 744444. The same pattern numbers most lists below, and moving the increment behind
  // a use of the counter would shift the values by one.
  for (const QString& ad : okullar)
    ekle(sabit, QStringLiteral("Okullar"), {QStringLiteral("OkulNo"), QStringLiteral("OkulAdi"), QStringLiteral("GorevGrubu"),
                                            QStringLiteral("OkulMebsisNo")},
         {++no, ad, 1, QStringLiteral("7%1").arg(no * 11111)});
  mvx::test::testDonemi().KurumAdi = okullar[0];
  // Points the menu choice at a file inside this test's program folder; the first-day set-up below
  // uses the same path.
  d.MenuSecimDosyasi = d.ProgramYolu + QStringLiteral("/SGK_MENU_SECIMI.INI");
  // The same duty group the schools above and the duties below are stored with, there as the
  // number 1.
  mvx::test::testDonemi().GorevGrubu = QStringLiteral("1");

  // Counted up inside the value list, so the first duty gets GorevSiraNo 1. The duty's name is
  // stored twice, as its code and as its description.
  int sira = 0;
  // The extra payment of a duty is a percentage of the highest civil servant's salary.
  for (const Gorev& g : kGorevler)
    ekle(sabit, QStringLiteral("GorevTanimlari"),
         {QStringLiteral("GorevGrubu"), QStringLiteral("GorevSiraNo"), QStringLiteral("GorevKodu"), QStringLiteral("GorevTanimi"),
          QStringLiteral("MaliyeKodu"), QStringLiteral("OyakKesintiOrani"), QStringLiteral("IsGucluguZammiPuani"),
          QStringLiteral("TemindeGuclukZammiPuani"), QStringLiteral("IsRiskiZammiPuani"),
          QStringLiteral("MaliSorumlulukZammiPuani"), QStringLiteral("SozlesmeliPersonelPuani"),
          QStringLiteral("SozlesmeliPersonelTutari"), QStringLiteral("EkOdemeGostergesi"),
          QStringLiteral("UcretGostergesi666"), QStringLiteral("TazminatGostergesi666")},
         {1, ++sira, QString::fromUtf8(g.adi), QString::fromUtf8(g.adi), QString::fromLatin1(g.maliyeKodu), 0, g.isGuclugu,
          g.temin, g.risk, g.maliSorumluluk, 0, 0, 40, QStringLiteral("0"), QStringLiteral("0")});

  for (const char* kullanici : {"nuvex", "ayşe", "mehmet"})
    ekle(sabit, QStringLiteral("Kullanici"), {QStringLiteral("kullanici_adi")}, {QString::fromUtf8(kullanici)});

  // January's constants, its allowance items, indicator table, tax brackets and deductions.
  const int ay = 1;
  // Names and values are collected in two parallel lists that both start with the month. Each loop
  // below appends exactly one item to both, which keeps every value under its own column.
  QStringList sutunlar{QStringLiteral("Sb_Ay")};
  QVariantList degerler{ay};
  for (const Deger& x : kOcakSabitleri) {
    sutunlar << QString::fromLatin1(x.sutun);
    degerler << x.deger;
  }
  for (const Metin& x : kOcakMetinleri) {
    sutunlar << QString::fromLatin1(x.sutun);
    degerler << QString::fromUtf8(x.metin);
  }
  // A single row holds the numbers and texts of the month; the tables filled next carry the same
  // Sb_Ay value.
  ekle(bordro, QStringLiteral("Sabit_Bilgiler"), sutunlar, degerler);
  MGenel::AyAdlari adlar;
  MGenel::Tazminat_Isimleri_Oku(durum().BordroDb, ay, true, adlar);

  // The table is indexed from zero, so grade 3, step 2 is kGostergeler[2][1], which is 1065. A
  // zero marks a step the grade does not have and writes no row: grade 1 gets 4 rows, grade 2 gets
  // 6, grade 3 gets 8 and the other twelve grades 9 each, 126 rows in all.
  for (int derece = 1; derece <= 15; ++derece)
    for (int kademe = 1; kademe <= 9; ++kademe)
      if (const int g = kGostergeler[derece - 1][kademe - 1])
        ekle(bordro, QStringLiteral("Sabit_Gosterge_EkGosterge"),
             {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Tipi"), QStringLiteral("Sb_Derece"), QStringLiteral("Sb_Kademe"),
              QStringLiteral("Sb_Gosterge"), QStringLiteral("Sb_EkGosterge")},
             {ay, QStringLiteral("NORMAL1"), derece, kademe, g, 0});

  // Values of the allowances by grade for two titles (item number, grade, value).
  struct UnvanDegeri {
    // Must equal the duty's text in kGorevler, since the title itself is stored with the value and
    // not a duty number.
    const char* unvan;
    int sira, derece;
    double puan, oran, tutar;
  };
  // Each row fills just one of the three values and leaves the other two at 0: items 1 and 2 carry
  // a score, items 3 and 4 a rate, item 5 an amount. For the head, item 3 at grade 2 is a rate of
  // 110. Grades without a value have no row at all, such as item 4 at grade 3, or the teacher at
  // any grade but 1.
  const UnvanDegeri unvanDegerleri[] = {
      {"Okul Müdürü", 1, 1, 3600, 0, 0},   {"Okul Müdürü", 1, 2, 3000, 0, 0},  {"Okul Müdürü", 1, 3, 2200, 0, 0},
      {"Okul Müdürü", 1, 4, 1600, 0, 0},   {"Okul Müdürü", 2, 1, 1000, 0, 0},  {"Okul Müdürü", 2, 2, 1000, 0, 0},
      {"Okul Müdürü", 2, 3, 1000, 0, 0},   {"Okul Müdürü", 2, 4, 1000, 0, 0},  {"Okul Müdürü", 3, 1, 0, 120, 0},
      {"Okul Müdürü", 3, 2, 0, 110, 0},    {"Okul Müdürü", 3, 3, 0, 100, 0},   {"Okul Müdürü", 3, 4, 0, 90, 0},
      {"Okul Müdürü", 4, 1, 0, 70, 0},     {"Okul Müdürü", 4, 2, 0, 65, 0},    {"Okul Müdürü", 5, 1, 0, 0, 1250.50},
      {"Okul Müdürü", 5, 2, 0, 0, 1180.25}, {"Öğretmen", 1, 1, 3600, 0, 0},    {"Öğretmen", 2, 1, 600, 0, 0},
  };
  for (const UnvanDegeri& u : unvanDegerleri)
    ekle(bordro, QStringLiteral("Sabit_UnvanTazminat_Bilgileri"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Unvan"), QStringLiteral("Sb_Taz_Sira"), QStringLiteral("Sb_Derece"),
          QStringLiteral("Sb_Puan"), QStringLiteral("Sb_Oran"), QStringLiteral("Sb_Tutar")},
         {ay, QString::fromUtf8(u.unvan), u.sira, u.derece, u.puan, u.oran, u.tutar});

  // Lower bound, upper bound and percentage. Each bracket starts at the number the one before ends
  // with, so no base falls into a gap; the last one ends at 999999999, far beyond its start of
  // 4300000. A changed limit has to be changed in both neighbouring rows.
  const double dilimler[][3] = {{0, 158000, 15}, {158000, 330000, 20}, {330000, 1200000, 27},
                                {1200000, 4300000, 35}, {4300000, 999999999, 40}};
  for (const auto& dl : dilimler)
    ekle(bordro, QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Baslangic"), QStringLiteral("Sb_Bitis"), QStringLiteral("Sb_Yuzde")},
         {ay, dl[0], dl[1], dl[2]});

  // Lower and upper supplementary indicator and the amount, joined without gaps in the same way as
  // the tax brackets: 1100 ends the first row and starts the second.
  const double lojman[][3] = {{0, 1100, 1250.50}, {1100, 2200, 1650.75}, {2200, 3600, 2150}, {3600, 99999, 2680.25}};
  // One counter serves several lists. It is set back to 0 before each, and because it is increased
  // before use, the keys of each list start at 1.
  int anahtar = 0;
  for (const auto& l : lojman)
    ekle(bordro, QStringLiteral("Sabit_Lojman_Tazminatlari"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Key"), QStringLiteral("Sb_Baslangic_EkGosterge"),
          QStringLiteral("Sb_Bitis_EkGosterge"), QStringLiteral("Sb_Tutar")},
         {ay, ++anahtar, l[0], l[1], l[2]});

  const char* const ozel[] = {"Lojman Kirası", "Kooperatif Aidatı", "Kreş Ücreti"};
  anahtar = 0;
  // The amount uses the counter already increased earlier in the same list, so the three items get
  // 1250, 2500 and 3750.
  for (const char* k : ozel)
    ekle(bordro, QStringLiteral("Sabit_Ozel_Kesintiler"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Ozel_Kes_No"), QStringLiteral("sb_kesinti_turu"), QStringLiteral("Sb_Tutar")},
         {ay, ++anahtar, QString::fromUtf8(k), 1250.0 * anahtar});
  const char* const diger[] = {"Sendika Aidatı", "Bireysel Emeklilik", "Nafaka"};
  anahtar = 0;
  // The deduction code is the key written with two digits and a leading zero: 01, 02 and 03.
  for (const char* k : diger)
    ekle(bordro, QStringLiteral("Sabit_Diger_Kesinti_Isimleri"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Key"), QStringLiteral("Sb_Kes_Kodu"), QStringLiteral("Sb_Diger_Kesinti_Adi")},
         {ay, ++anahtar, QStringLiteral("%1").arg(anahtar, 2, 10, QLatin1Char('0')), QString::fromUtf8(k)});
  // Bank branches of the default banks, the institution's two banks and one bank's file layout.
  struct Sube {
    // The running number of the branch and the code of its bank. The institution's own banks
    // further down refer to a branch by both numbers, so they have to stay in step.
    int no, banka;
    const char* adi;
    const char* subesi;
    const char* kodu;
    const char* eposta;
  };
  const Sube subeler[] = {{1, 1, "ZİRAAT BANKASI", "KIZILAY", "0123", "kizilay@ziraat.com.tr"},
                          {2, 12, "HALK BANKASI", "ULUS", "0456", "ulus@halkbank.com.tr"},
                          {3, 64, "İŞ BANKASI", "ÇANKAYA", "0789", "cankaya@isbank.com.tr"}};
  // The second branch code is made of 06 and the running number padded to three digits, which
  // gives 06001, 06002 and 06003.
  for (const Sube& b : subeler)
    ekle(sabit, QStringLiteral("BankaSubeleri"),
         {QStringLiteral("BankaSiraNo"), QStringLiteral("BankaKodu"), QStringLiteral("BankaAdi"), QStringLiteral("BankaSubesi"),
          QStringLiteral("BankaSubeKodu"), QStringLiteral("BankaSaymanlikSubeKodu"), QStringLiteral("BankaEmailAdresi")},
         {b.no, b.banka, QString::fromUtf8(b.adi), QString::fromUtf8(b.subesi), QString::fromLatin1(b.kodu),
          QStringLiteral("06%1").arg(b.no, 3, 10, QLatin1Char('0')), QString::fromLatin1(b.eposta)});
  // Changes a row the shared database is expected to hold already; an UPDATE adds none, so without
  // a bank of code 64 no file name would be set. The record layout inserted below belongs to the
  // same bank code.
  sabit.execute(QStringLiteral("UPDATE Bankalar SET BankaDisketDosyaAdi = ? WHERE BankaKodu = 64"), {QStringLiteral("001.txt")});
  // Bank 64 with branch 3 repeats the name, branch and branch code of the third entry in the
  // branch list above. This is also the institution's bank that has a firm code.
  ekle(bordro, QStringLiteral("Sabit_BankaBilgileri"),
       {QStringLiteral("BankaSiraNo"), QStringLiteral("BankaKodu"), QStringLiteral("BankaSubeSiraNo"), QStringLiteral("BankaAdi"),
        QStringLiteral("BankaSubesi"), QStringLiteral("BankaSubeKodu"), QStringLiteral("BankaKurumHesapNo"),
        QStringLiteral("BankaFirmaKodu")},
       {1, 64, 3, QStringLiteral("İŞ BANKASI"), QStringLiteral("ÇANKAYA"), QStringLiteral("0789"),
        QStringLiteral("TR330006400000107890012345"), QStringLiteral("F1234")});
  // The second bank refers to branch 1 of bank code 1. It names no firm code column, so that field
  // keeps whatever the table gives by default.
  ekle(bordro, QStringLiteral("Sabit_BankaBilgileri"),
       {QStringLiteral("BankaSiraNo"), QStringLiteral("BankaKodu"), QStringLiteral("BankaSubeSiraNo"), QStringLiteral("BankaAdi"),
        QStringLiteral("BankaSubesi"), QStringLiteral("BankaSubeKodu"), QStringLiteral("BankaKurumHesapNo")},
       {2, 1, 1, QStringLiteral("ZİRAAT BANKASI"), QStringLiteral("KIZILAY"), QStringLiteral("0123"), QStringLiteral("98765")});
  // The layout strings are positional, so spaces and lengths inside them count. The general format
  // is put together from parts for that reason: DEKONT NO has 9 characters and gets 6 spaces
  // before it to fill 15, which makes the whole string 19 characters long.
  ekle(sabit, QStringLiteral("DisketKayitDesenleri"),
       {QStringLiteral("Dsc_BankaNo"), QStringLiteral("Dsc_Kurum_Kaydi"), QStringLiteral("Dsc_KurumFormati"),
        QStringLiteral("Dsc_PersonelFormati"), QStringLiteral("Dsc_GenelFormatBilgileri"), QStringLiteral("Dsc_SonucFormati"),
        QStringLiteral("Dsc_Sonuc_Kaydi"), QStringLiteral("Dsc_KurusIsareti")},
       {64, -1, QStringLiteral("K1 0103 1K2 0212 1K100308 1K9 0425 0G1 0510 0"),
        QStringLiteral("P10010501P9 0211 0P4 0325 0P5 0420 0P6 0515 1"),
        QStringLiteral("G1") + QStringLiteral("DEKONT NO").rightJustified(15) + QStringLiteral("10"),
        QStringLiteral("S2 0108 1S3 0218 1S5 0304 0"), -1, 2});

  // Persons of January for the list screens and the personnel screens (a teacher with a family, a
  // head, a leaver), and two difference periods of the year.
  struct Kisi {
    // The person's number ties the tables together: relatives, garnishments, promotions, union
    // membership and results below use it as a literal. Changing a number in the list means
    // changing it in those places too.
    int no;
    const char *ad, *soyad, *gorev, *yer, *tc, *mebsis, *medeni, *cinsiyet, *kadro;
    int derece, kademe, esDurumu, cocuk0_6, cocuk7_18;
  };
  // The five differ on purpose of coverage: married and single, with and without children, an
  // empty Mebsis number, a leaver, and a surname with an apostrophe. Number 40000 lies above
  // 32767, so a person number squeezed into a signed 16-bit value would come out wrong on the
  // screens.
  const Kisi kisiler[] = {
      {1, "AYŞE", "ÖZTÜRK", "Öğretmen", "MERKEZ BİNA", "12345678901", "102030", "Evli", "Kadın", "", 1, 4, 1, 1, 1},
      {2, "MEHMET ALİ", "ÇELİKKAYA", "Okul Müdürü", "MERKEZ BİNA", "23456789012", "102031", "Evli", "Erkek",
       "09-Bilgi Girişi/Değişiklikler", 1, 1, 2, 0, 2},
      {3, "ŞÜKRÜ", "GÜNEŞ", "Memur", "EK BİNA", "34567890123", "", "Bekar", "Erkek", "02-İşten Ayrılma", 7, 2, 0, 0, 0},
      {4, "İLKNUR", "DOĞAN O'NEIL", "Hizmetli", "PANSİYON", "45678901234", "102033", "Bekar", "Kadın", "", 12, 3, 0, 0,
       0},
      {40000, "GÜLŞEN", "ÜNAL", "Öğretmen", "EK BİNA", "56789012345", "102034", "Bekar", "Kadın", "", 3, 1, 0, 0, 0},
  };
  // Several columns are derived from the short record. The tax number is the first 10 digits of
  // the 11-digit identity number. The seniority is 10 plus the remainder of the number by 20, so
  // 11 for person 1 and 10 for person 40000. The family allowance flag is -1 only where the spouse
  // state is 1, and the child count is the sum of both age groups. Only person 3, the leaver, gets
  // a transaction date; the others get null.
  for (const Kisi& k : kisiler)
    ekle(bordro, QStringLiteral("Personel_Genel"),
         {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), QStringLiteral("Per_Ad"), QStringLiteral("Per_Soyad"),
          QStringLiteral("Per_Gorev"), QStringLiteral("Per_Gorev_Yeri_Okul"), QStringLiteral("Per_TcKimlikNo"),
          QStringLiteral("Per_Vergi_No"), QStringLiteral("Per_Derece"), QStringLiteral("Per_Kademe"),
          QStringLiteral("Per_Muktesep_Derece"), QStringLiteral("Per_Muktesep_Kademe"), QStringLiteral("Per_KidemYili"),
          QStringLiteral("Per_Ucretli"), QStringLiteral("Per_Mebsis_No"), QStringLiteral("Per_MedeniHal"),
          QStringLiteral("Per_Med_Hal"), QStringLiteral("Per_Nufus_Cinsiyet"), QStringLiteral("Per_Kadro_Durumu"),
          QStringLiteral("Per_Islem_Tarihi"), QStringLiteral("Per_Es_Durumu"), QStringLiteral("Per_AileYardim"),
          QStringLiteral("Per_CocukSayisi_0_6"), QStringLiteral("Per_CocukSayisi_7_18"), QStringLiteral("Per_CocukSayisi"),
          QStringLiteral("Per_Hizmet_Yeri"), QStringLiteral("Per_Ev_Adres"), QStringLiteral("Per_Banka_Hesap_No"),
          QStringLiteral("Per_Devamsizlik")},
         {k.no, ay, QString::fromUtf8(k.ad), QString::fromUtf8(k.soyad), QString::fromUtf8(k.gorev),
          QString::fromUtf8(k.yer), QString::fromLatin1(k.tc), QString::fromLatin1(k.tc).left(10), k.derece, k.kademe,
          k.derece, k.kademe, 10 + k.no % 20, 0, QString::fromLatin1(k.mebsis), QString::fromUtf8(k.medeni),
          QString::fromUtf8(k.medeni), QString::fromUtf8(k.cinsiyet), QString::fromUtf8(k.kadro),
          k.no == 3 ? QVariant(QStringLiteral("2025-11-30")) : QVariant(), k.esDurumu, k.esDurumu == 1 ? -1 : 0,
          k.cocuk0_6, k.cocuk7_18, k.cocuk0_6 + k.cocuk7_18, QStringLiteral("1"),
          QStringLiteral("Kızılay Mah. Atatürk Bulvarı   No: 12/4                        ÇANKAYA / ANKARA"),
          QStringLiteral("TR120006200000000012345678"), QString(31, u' ')});
  // Birth dates and private-pension companies of the January persons (the pension screens).
  const std::tuple<int, const char*, int, double> besler[] = {
      {1, "1985-06-14", 11, 0}, {2, "1972-01-03", 7, 5}, {4, "1990-11-30", 16, 0}, {40000, "1979-02-20", 0, 0}};
  // Updates the rows inserted just above, so it must follow them. Person 3 is not in the list and
  // stays without a birth date. The dates are parsed from ISO text, year first.
  for (const auto& [no, dogum, sirket, oran] : besler)
    mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Dogum_Tarihi = ?, Per_BES_Sirketi = ?, "
                                  "Per_BireyselEmeklilikOrani = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                   {QDate::fromString(QString::fromLatin1(dogum), Qt::ISODate), sirket, oran, no, ay});
  // The independent pension-fund contributions of the first person, January.
  mvx::test::Fikstur(bordro).execute(QStringLiteral("INSERT INTO Personel_EmekliKesintileri (Per_Sira_No, Per_Matrah1, Per_Devlet1, "
                                "Per_Personel1, Per_Askerlik1, Per_Ceza1) VALUES (1, 48250.75, 9650.15, 7720.12, 350, 0)"));
  // The relatives of person 1. The two children were born in 2019 and 2012, so in January 2025
  // they are 5 and 12 years old, which agrees with the one child in each age group of her
  // personnel row.
  const char* const yakinlar[][5] = {{"ZEYNEP", "ÖZTÜRK", "1-Çocuğu", "2019-04-12", "19 yaş küçük çocuk"},
                                     {"ALİ", "ÖZTÜRK", "1-Çocuğu", "2012-09-01", "19 yaş küçük çocuk"},
                                     {"KEMAL", "ÖZTÜRK", "2-Eşi", "1984-02-29", "Eşi"}};
  int yakin = 0;
  // The row number is increased in the second place of the value list, so the conditions after it
  // test the row being written. Row 3, the spouse, gets reason 21 and personal state 0; the
  // children in rows 1 and 2 get 22 and 1. A relative inserted in between would shift these
  // conditions.
  for (const auto& y : yakinlar)
    ekle(bordro, QStringLiteral("Akrabalar"),
         {QStringLiteral("Per_Sira"), QStringLiteral("Per_Yak_Sira"), QStringLiteral("Per_Hasta_Adi"),
          QStringLiteral("Per_HastaSAdi"), QStringLiteral("Per_Yakinligi"), QStringLiteral("Per_Dogum_Tar"),
          QStringLiteral("Yararlanma_Nedeni"), QStringLiteral("Cinsiyeti"), QStringLiteral("KisiselDurumu")},
         {1, ++yakin, QString::fromUtf8(y[0]), QString::fromUtf8(y[1]), QString::fromUtf8(y[2]), QString::fromLatin1(y[3]),
          yakin == 3 ? 21 : 22, yakin == 2 || yakin == 3 ? 0 : 1, yakin == 3 ? 0 : 1});
  const char* const farklar[] = {"Ocak toplu sözleşme farkı", "Kademe farkı"};
  anahtar = 0;
  // The counter is increased in a statement of its own because two columns take it: the rows get 1
  // and 1, then 2 and 2, both under January and with 14 days.
  for (const char* f : farklar) {
    ++anahtar;
    ekle(bordro, QStringLiteral("Sabit_Fark_Bilgileri"),
         {QStringLiteral("Sb_Ay"), QStringLiteral("Sb_Fark_Ay"), QStringLiteral("Sb_Kacinci"), QStringLiteral("Sb_Fark_Aciklama"),
          QStringLiteral("Sb_Kac_Gunluk")},
         {ay, anahtar, anahtar, QString::fromUtf8(f), 14});
  }
  // Enforcement offices; AYŞE ÖZTÜRK's garnishment and alimony files and what January deducted
  // for them.
  const char* const daireler[][5] = {
      {"ANKARA 12. İCRA DAİRESİ", "06012", "TR120001000180000012345678", "0680012345", "ÇANKAYA"},
      {"İSTANBUL 7. İCRA DAİRESİ", "34077", "TR330006400000112230001122", "3410077001", "KADIKÖY"}};
  // The garnishment files below repeat the code and name of these two offices, and the first file
  // also its account and tax number. The alimony file names a court that has no row here.
  for (const auto& dr : daireler)
    ekle(sabit, QStringLiteral("Icra_Daireleri"),
         {QStringLiteral("Daire_Adi"), QStringLiteral("Daire_Kodu"), QStringLiteral("Iban_No"), QStringLiteral("Vergi_No"),
          QStringLiteral("Vergi_Dairesi")},
         {QString::fromUtf8(dr[0]), QString::fromLatin1(dr[1]), QString::fromLatin1(dr[2]), QString::fromLatin1(dr[3]),
          QString::fromUtf8(dr[4])});
  // The 18 columns shared by the three files below. Each value list is matched to them by position
  // alone, so a column added or moved here must be added or moved in all three.
  const QStringList icraSutunlari{QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), QStringLiteral("Per_Icra_No"),
                                  QStringLiteral("Per_icraTipi"), QStringLiteral("Per_secili"), QStringLiteral("Per_Icra_DaiKod"),
                                  QStringLiteral("Per_Icra_Dairesi"), QStringLiteral("Per_Icra_Dosya_No"),
                                  QStringLiteral("Per_Karsi_Saymanlik_Kodu"), QStringLiteral("Per_Toplam_Tutar"),
                                  QStringLiteral("Per_KesilecekOran1"), QStringLiteral("Per_KesilecekOran2"),
                                  QStringLiteral("Per_Taahhut_Tutari"), QStringLiteral("Per_Taksit_Sayisi"),
                                  QStringLiteral("Per_Toplam_Kesilen"), QStringLiteral("Per_Bu_Ay_Kesilen"),
                                  QStringLiteral("Per_icraibanno"), QStringLiteral("Per_icravergino")};
  // A selected file worked by a rate, stored as the pair 1 and 4. The 12125 deducted so far is a
  // quarter of the 48500 owed, and nothing is entered for this month.
  ekle(bordro, QStringLiteral("Personel_Icra"), icraSutunlari,
       {1, ay, 1, QStringLiteral("İcra"), QStringLiteral("1"), QStringLiteral("06012"), QStringLiteral("ANKARA 12. İCRA DAİRESİ"),
        QStringLiteral("2025/14523"), QStringLiteral("06.01"), 48500.0, 1, 4, 0, 0, 12125.0, 0,
        QStringLiteral("TR120001000180000012345678"), QStringLiteral("0680012345")});
  // A file that is not selected and works by instalments: 5 times 1850 makes the 9250 owed, and
  // the 3700 deducted equals two instalments. Account and tax number are left null.
  ekle(bordro, QStringLiteral("Personel_Icra"), icraSutunlari,
       {1, ay, 2, QStringLiteral("İcra"), QStringLiteral("0"), QStringLiteral("34077"), QStringLiteral("İSTANBUL 7. İCRA DAİRESİ"),
        QStringLiteral("2024/889"), QStringLiteral("34.02"), 9250.0, 0, 0, 1850.0, 5, 3700.0, 0, QVariant(), QVariant()});
  // Alimony has no total, only a monthly 4500, which is also the amount of this month. The results
  // at the end use the same 4500 for Per_Nafaka, so both have to be changed together.
  ekle(bordro, QStringLiteral("Personel_Icra"), icraSutunlari,
       {1, ay, 3, QStringLiteral("Nafaka"), QStringLiteral("1"), QStringLiteral("06003"), QStringLiteral("ANKARA 3. AİLE MAHKEMESİ"),
        QStringLiteral("2023/412"), QStringLiteral("06.01"), 0, 0, 0, 4500.0, 0, 0, 4500.0, QVariant(), QVariant()});
  // Item 3 is the third entry of the special deductions above, and the text must match it. The
  // person's amount of 3500 is her own and differs from the 3750 stored with the item.
  ekle(bordro, QStringLiteral("Personel_OzelKesinti"),
       {QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ay"), QStringLiteral("Per_Ozel_Kes_No"),
        QStringLiteral("Per_OzelKesinti_Turu"), QStringLiteral("Per_OzelKesinti_Tutari")},
       {1, ay, 3, QStringLiteral("Kreş Ücreti"), 3500.0});
  // Two unions: the teacher and the head are members; the teacher pays İlksan too.
  const QStringList sendikaSutunlari{QStringLiteral("Sendika_Kodu"), QStringLiteral("Sendika_Adi"),
                                     QStringLiteral("Sendika_No"), QStringLiteral("Adres1"), QStringLiteral("Adres2"),
                                     QStringLiteral("Banka_Hesap_No"), QStringLiteral("Banka_Subesi"),
                                     QStringLiteral("Sendika_DaireKodu"), QStringLiteral("SendikaEmailAdresi"),
                                     QStringLiteral("Kesinti_Tipi"), QStringLiteral("Sendika_Orani"),
                                     QStringLiteral("Sendika_Tutari"), QStringLiteral("SendikaYardimi")};
  // This union takes its dues by rate: type O, with 7.5 as the rate and 0 as the amount.
  ekle(sabit, QStringLiteral("Sendika_Bilgileri"), sendikaSutunlari,
       {1, QStringLiteral("EĞİTİM-BİR-SEN"), QStringLiteral("2300125"), QStringLiteral("Ziya Gökalp Cad. No: 18"),
        QStringLiteral("Kızılay / ANKARA"), QStringLiteral("TR410001500158007301234567"), QStringLiteral("Kızılay Şubesi"),
        QStringLiteral("06.100"), QStringLiteral("genelmerkez@example.org"), QStringLiteral("O"), 7.5, 0.0, 250.0});
  // This one takes a fixed amount: type T, with rate 0 and 620, the same dues person 2 is given in
  // the results below.
  ekle(sabit, QStringLiteral("Sendika_Bilgileri"), sendikaSutunlari,
       {2, QStringLiteral("TÜRK EĞİTİM-SEN"), QStringLiteral("2300126"), QStringLiteral("Necatibey Cad. No: 5"),
        QStringLiteral("Çankaya / ANKARA"), QStringLiteral("TR760006400000142310009876"), QStringLiteral("Bakanlıklar Şubesi"),
        QStringLiteral("06.101"), QString(), QStringLiteral("T"), 0.0, 620.0, 250.0});
  // Membership is stored by the union's name, not by its code, so the text here must equal the
  // Sendika_Adi inserted above letter for letter. The same holds for the next update.
  mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sendika_Adi = ?, Per_Sendika_No = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                 {QStringLiteral("EĞİTİM-BİR-SEN"), QStringLiteral("A-10234"), 1, ay});
  mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Sendika_Adi = ?, Per_Sendika_No = ? WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                 {QStringLiteral("TÜRK EĞİTİM-SEN"), QStringLiteral("T-5501"), 2, ay});
  mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Ilksan_Sicil_No = ? WHERE Per_Sira_No = 1 AND Per_Ay = ?"),
                 {QStringLiteral("884512"), ay});
  // Promotions of January: the teacher's grade, step and seniority (marked promoted, her step due
  // this month), the head's retirement step due from December, the other teacher's seniority.
  const QStringList planSutunlari{QStringLiteral("Per_Sira_No"), QStringLiteral("Per_Ad_Soyad"),
                                  QStringLiteral("Per_Terfi_Kodu"), QStringLiteral("Per_Fiili_Bas_Tar"),
                                  QStringLiteral("Per_Emekli_Bas_Tar"), QStringLiteral("Per_Terfi_Tar_Fiili"),
                                  QStringLiteral("Per_Terfi_Tar_Emekli"), QStringLiteral("Per_Terfi_Tar_Kidem"),
                                  QStringLiteral("Per_YDerece"), QStringLiteral("Per_YKademe"),
                                  QStringLiteral("Per_YEmekli_Derece"), QStringLiteral("Per_YEmekli_Kademe"),
                                  QStringLiteral("Per_YKidemYili")};
  // Compared with her personnel row, the plan takes person 1 from step 4 to step 5 of grade 1 and
  // from 11 to 12 years of seniority. Start dates are bound as dates, while the due dates are text
  // written as day.month.year.
  ekle(bordro, QStringLiteral("Personel_Terfi_Bilgileri"), planSutunlari,
       {1, QStringLiteral("AYŞE ÖZTÜRK"), QStringLiteral("H"), QDate(2024, 1, 10), QDate(2024, 1, 10),
        QStringLiteral("10.01.2025"), QStringLiteral("10.01.2025"), QStringLiteral("10.01.2025"), 1, 5, 1, 5, 12});
  // Only the retirement side is planned: step 1 becomes step 2, one year after the start on 20
  // December 2023. The other start date is null and the other due dates are empty.
  ekle(bordro, QStringLiteral("Personel_Terfi_Bilgileri"), planSutunlari,
       {2, QStringLiteral("MEHMET ALİ ÇELİKKAYA"), QStringLiteral("E"), QVariant(), QDate(2023, 12, 20), QString(),
        QStringLiteral("20.12.2024"), QString(), 1, 1, 1, 2, 0});
  // Seniority alone, from 10 to 11 years. Grade and step are 0 because this plan does not touch
  // them.
  ekle(bordro, QStringLiteral("Personel_Terfi_Bilgileri"), planSutunlari,
       {40000, QStringLiteral("GÜLŞEN ÜNAL"), QStringLiteral("K"), QVariant(), QVariant(), QString(), QString(),
        QStringLiteral("05.01.2025"), 0, 0, 0, 0, 11});
  // Persons 1 and 40000 are marked as promoted; person 2 is left unmarked, so his planned step is
  // still open.
  mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Genel SET Per_TerfiOldu = 1 WHERE Per_Sira_No IN (1, 40000) AND Per_Ay = ?"),
                 {ay});
  // Ends the joint write before the salary calculation reads these rows. What follows, the
  // voucher, the results and their corrections, is no longer part of this unit of work.
  isler.commit();

  // The other-expenses voucher kept before: its lines, payee and attachments.
  DigerMasraflar::Fis fis;
  // The defaults go in first and the fields set below replace some of them; in the other order the
  // defaults could overwrite the values given here.
  DigerMasraflar::Varsayilanlar(fis, QStringLiteral("13013162"));
  fis.alacakliAdi = QStringLiteral("AYŞE ÖZTÜRK");
  fis.vergiNo = QStringLiteral("12345678901");
  fis.vergiDairesi = QStringLiteral("KAVAKLIDERE");
  fis.bankaAdi = QStringLiteral("İŞ BANKASI ÇANKAYA");
  fis.hesapNo = QStringLiteral("TR330006400000107890012345");
  fis.neden1 = QStringLiteral("Personel ilaç bedeli ödemesi");
  fis.ekler[0] = QStringLiteral("1 adet fatura");
  fis.gelirOrani = QStringLiteral("20");
  fis.kdvOrani = QStringLiteral("18");
  // Kept under the program folder and the number of the active institution, so that number must be
  // set before this method is called.
  DigerMasraflar::Text_Kayit(d.ProgramYolu, d.AktifKurumNo, fis);

  // January's results of the teacher and the head, as a normal run calculates them.
  const Hesaplama::AyVerileri ocak = Hesaplama::HesabaHazirla(d.donem, ay);
  // Left at its default values, so the calculation runs with the settings a new object starts
  // with.
  const Hesaplama::HesapAyarlari ayarlar;
  // The engine's writer, called here as the salary run calls it: inside its results' work.
  const Numaralama::YazmaTuru sonucYazimi(d.donem.BordroDb, Numaralama::Birim::HesapSonucu);
  // Only persons 1 and 2 get results; the other three have a personnel row but no calculated
  // month. The write scope declared above has to live through this loop, which it does until the
  // method returns.
  for (int no : {1, 2}) Hesaplama::NormalMaasHesaplaVeKaydet({d.donem, ocak, ayarlar}, ay, no, nullptr);
  // The teacher's garnishment and alimony of the month, where the run has not deducted them itself.
  mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Icra1 = 8920.75, Per_Nafaka = 4500 "
                                "WHERE Per_Sira_No = 1 AND Per_Ay = 1 AND IFNULL(Per_Icra1, 0) = 0 AND IFNULL(Per_Nafaka, 0) = 0"));
  // Their union dues and aid and the teacher's İlksan, likewise.
  for (const auto& [no, aidat, yardim, ilksan] : {std::tuple{1, 412.35, 707.0, 150.0}, std::tuple{2, 620.0, 707.0, 0.0}}) {
    // The condition lets the fixed amount in only where the calculation left null or 0, so a
    // figure the engine worked out itself is kept. The three updates of this loop each test their
    // own column, so one may apply while another does not.
    mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_SendikaAidati = ? WHERE Per_Sira_No = ? AND Per_Ay = 1 "
                                  "AND IFNULL(Per_SendikaAidati, 0) = 0"),
                   {aidat, no});
    // The 707 given to both persons is the Sb_SendikaYardimi constant of January, so the fallback
    // agrees with the month's constants.
    mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_SendikaYardimi = ? WHERE Per_Sira_No = ? AND Per_Ay = 1 "
                                  "AND IFNULL(Per_SendikaYardimi, 0) = 0"),
                   {yardim, no});
    // Person 2 has no İlksan number, and his amount of 0 merely turns a null into a 0.
    mvx::test::Fikstur(bordro).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Ilksan = ? WHERE Per_Sira_No = ? AND Per_Ay = 1 "
                                  "AND IFNULL(Per_Ilksan, 0) = 0"),
                   {ilksan, no});
  }
}

namespace {

// Copies the files of folder `kaynak` into `hedef`, subfolders included.
bool klasorKopyala(const QString& kaynak, const QString& hedef) {
  // Lists files only, hidden ones included, so a folder without files does not appear in the copy.
  QDirIterator it(kaynak, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString dosya = it.next();
    // Keeps the position below the source: 1/2025/BORDRO.MDB under the source lands at
    // 1/2025/BORDRO.MDB under the target.
    const QString yeni = QDir(hedef).filePath(QDir(kaynak).relativeFilePath(dosya));
    // Creates the missing parent folders; mkpath also succeeds when the folder is already there,
    // as it is for the second file of a folder.
    if (!QDir().mkpath(QFileInfo(yeni).path())) return false;
    // QFile::copy does not overwrite, so an older file of that name has to go first. The result is
    // ignored because usually there may be nothing to remove.
    QFile::remove(yeni);
    // A copy takes over the permissions of its source, so a read-only file would stay read-only.
    // Giving the owner read and write access lets the program open the copied databases for
    // writing.
    if (!QFile::copy(dosya, yeni) || !QFile::setPermissions(yeni, QFile::ReadOwner | QFile::WriteOwner)) return false;
  }
  // Reached also when the source holds no files. After a failure the method returns early instead,
  // and the files copied up to then remain in the target.
  return true;
}

// The login of January 2025 through the login screens, the administrator's default password, the
// menu style left as it is, institution 1 (typed into the first row when the folder has none).
void ilkGiris() {
  // The main window gets the real login, institution and menu dialogs as its links, so the first
  // day goes through the same screens a user sees. The window is local and is gone when this
  // method returns; what remains is the state in Durum and the files on disk.
  AnaPencereBaglantilari b;
  b.giris = Kabuk::GirisGoster;
  b.kurumSecimi = Kabuk::KurumSecimiGoster;
  b.menuSecimi = Kabuk::MenuSecimiGoster;
  anaform pencere(b);
  // Must be in place before Yukle is called, because the dialogs open modally inside that call and
  // would otherwise wait for a user. The handler is called per dialog and tells them apart by
  // object name or type.
  mvx::ui::test::ScopedModalHandler modal([](QDialog& d) {
    mvx::ui::test::FormDriver f(&d);
    if (d.objectName() == QLatin1String("frmLogin")) {
      // Month and year are chosen before the confirming click, since they decide which period is
      // opened. The first entry is January, and the year is chosen by its text.
      f.get<QComboBox>(QStringLiteral("cmbCalismaAyi")).setCurrentIndex(0);
      f.get<QComboBox>(QStringLiteral("cmbCalismaYili")).setCurrentText(QStringLiteral("2025"));
      f.typeInto(QStringLiteral("txtUserName"), QStringLiteral("nuvex"));
      f.typeInto(QStringLiteral("txtPassword"), QStringLiteral("zomef"));
      f.click(QStringLiteral("cmdOK"));
    } else if (d.objectName() == QLatin1String("Frm_MenuSecimi")) {
      // Leaves the menu choice by its exit button, without picking a style.
      f.click(QStringLiteral("CMD_CIKIS"));
    } else if (auto* secim = qobject_cast<Form_Kurum_Secim*>(&d)) {
      // On the very first login the list is empty, so a name is typed to create institution 1. On
      // a later login the row is already filled and is left alone; a cell of spaces counts as
      // empty.
      if (secim->spOkul().sheet().text(1, 1).trimmed().isEmpty())
        secim->spOkul().sheet().setText(1, 1, QStringLiteral("CUMHURİYET ANADOLU LİSESİ"));
      // The active cell marks the institution that the confirmation takes, so it is set before the
      // button's handler runs.
      secim->spOkul().setActiveCell(1, 1);
      secim->CmdTamam_Click();
    } else {
      // An unexpected dialog is reported as a test failure and rejected, so the login goes on and
      // the run does not hang on it.
      ADD_FAILURE() << "the login showed " << d.objectName().toStdString();
      d.reject();
    }
    // Passes on the result that the clicks above gave the dialog, so the caller continues as after
    // a real user's answer.
    return d.result();
  });
  // Runs the whole login; the dialogs are answered by the handler above before this call returns.
  pencere.Yukle();
}

}  // namespace

// Uses fatal assertions, which leave only this method, so a caller has to wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well. On success institution 1 is active, its 2025 payroll
// database is open and nothing of the filled fixture is present.
void IlkGunVerisiniHazirla() {
  // Static, so the folder is shared by the tests of one process and removed when the process ends.
  static QTemporaryDir ilkGun;  // what the first login made, its databases closed
  static bool hazir = false;
  Durum& d = durum();
  // Takes the program back to the point where nobody is logged in. The databases are closed first,
  // because the steps after it delete or copy their files.
  const auto bastan = [&d] {
    INFRA::CloseAllDatabases();
    mvx::test::testDonemi().KurumNo = 0;
    mvx::test::testDonemi().KurumAdi.clear();
    d.AktifKullanici.clear();
    d.MenuSecimDosyasi = d.ProgramYolu + QStringLiteral("/SGK_MENU_SECIMI.INI");
  };
  // Keeps the login independent of the environment the tests are started from.
  qunsetenv("MAVROLIX_YONETICI_SIFRESI");
  bastan();
  // The test's program folder holds what the set-up ships: no shared database, no institution.
  QFile::remove(d.ProgramYolu + QStringLiteral("/SABIT.MDB"));
  // Removes the folder of institution 1 with its years, so the login cannot find an earlier
  // payroll database there.
  QDir(d.ProgramYolu + QStringLiteral("/1")).removeRecursively();
  // The first call logs in on the empty folder and keeps a copy of the outcome; later calls only
  // copy that back.
  if (!hazir) {
    ilkGiris();
    ASSERT_EQ(d.AktifKurumNo, 1);
    // Closes the databases again before the folder is copied, so that the copy is taken from
    // closed files.
    bastan();
    ASSERT_TRUE(ilkGun.isValid());
    ASSERT_TRUE(klasorKopyala(d.ProgramYolu, ilkGun.path()));
    // Set only after the copy succeeded. If an assertion above fails, the flag stays false and the
    // next test builds the state again instead of using half a copy.
    hazir = true;
  } else {
    // Puts the kept files into this test's own program folder, with the databases still closed.
    ASSERT_TRUE(klasorKopyala(ilkGun.path(), d.ProgramYolu));
  }
  // Runs on both paths, so the first test logs in twice. Each test therefore starts from a login
  // on existing files, whether its state was just built or copied back.
  ilkGiris();
  ASSERT_EQ(d.AktifKurumNo, 1);
  ASSERT_TRUE(d.BordroDb.isOpen());
  ASSERT_EQ(d.CalismaYili, QStringLiteral("2025"));
}

// Needs institution 1 to be logged in, because it takes the path of its open payroll database and
// the working year from Durum. QFile::copy refuses an existing target, so the method fails when
// institution 2 already has these files.
void IkinciKurumuBirincidenKur() {
  const Durum& d = durum();
  // The folder follows the layout institution, then year: with 2025 as the working year the
  // database becomes 2/2025/BORDRO.MDB below the program folder.
  const QString ikinci = d.ProgramYolu + QStringLiteral("/2/%1").arg(d.CalismaYili);
  ASSERT_TRUE(QDir().mkpath(ikinci));
  ASSERT_TRUE(QFile::copy(d.BordroDb.filePath(), ikinci + QStringLiteral("/BORDRO.MDB")));
  // The files kept directly in the program folder carry the institution's number in their names,
  // so each is copied under the name YeniAd forms for number 2.
  for (const QString& ad : KurumDosyalari::Dosyalar(d.ProgramYolu, 1))
    ASSERT_TRUE(QFile::copy(d.ProgramYolu + u'/' + ad, d.ProgramYolu + u'/' + KurumDosyalari::YeniAd(ad, 2)))
        << ad.toStdString();
}

// Returns the properties of the first menu command that opens the named form, so a screen can be
// opened as the menu would open it. An unknown name gives an empty map, which looks the same as a
// command without properties.
QVariantMap MenuOzellikleri(const QString& formAdi) {
  for (const Kabuk::MenuKomutu& k : Kabuk::MenuKomutlari())
    if (k.formAdi == formAdi) return k.ozellikler;
  return {};
}

}  // namespace Galeri
