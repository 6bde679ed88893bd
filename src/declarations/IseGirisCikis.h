#pragma once
// The bulk job entry and exit notices of insured staff: the persons of the ticked personnel kinds
// who entered or left within a date range, with the premium base, premium days and missing days of
// the chosen month and of the month before it (summed over the ticked pay runs of the two payroll
// databases), the entry notice (SGK4AISEGIRIS) and the exit notice (SGK4AISTENCIKIS) written from
// the ticked rows, and the mark that keeps a notified person out of the next list.
//
// The person grid is the contract (25 columns, row 0 the captions): the list builder writes cell
// texts, the writers, the printed list and the one-by-one web entry read them back by number:
//
//   1 tick "1"/"0", 2 No, 3 TC Kimlik No, 4 Adı, 5 Soyadı, 6 entry date dd.MM.yyyy, 7 leaving
//   date, 8 disabled "Evet"/"Hayır", 9 former convict, 10 occupation code, 11 leaving reason,
//   12..14 base, missing days and reason of the chosen month, 15..17 the same of the month before,
//   18 the date of an earlier notice, 19 duty code, 20 insurance branch, 21 document kind,
//   22 nationality, 23 and 24 premium days of both months, 25 education code.
//
// A file is built in memory and saved atomically; only then are its persons marked, all of them in
// one unit of work: a person is never marked without his notice on disk.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/NumaraKusagi.h"
#include "common/Donem.h"
#include "declarations/OdemeKaynaklari.h"
#include "declarations/SgkXmlDosyasi.h"
#include "engine/KisiHesabi.h"
#include "platform/db/Database.h"
#include "platform/grid/Sheet.h"
#include "platform/money/Para.h"

namespace Bildirge {

inline constexpr int kGcSutunSayisi = 25;
namespace GcSutun {
enum : int {
  Secim = 1, No, TcKimlikNo, Adi, Soyadi, Giris, Cikis, Ozurlu, EskiHukumlu, MeslekKodu, IstenCikisNedeni, Pek,
  EksikGun, EksikGunNedeni, OncekiPek, OncekiEksikGun, OncekiEksikGunNedeni, OncekiIslemTarihi, GorevKodu,
  SigortaKolu, BelgeTuru, Uyruk, PrimGun, OncekiPrimGun, Ogrenim
};
}

// The 20 missing-day reasons of the notices' cells ("14-Diğer nedenler" where the monthly
// declaration has 13), without the empty first entry.
const QStringList& BildirimEksikGunNedenleri();
// A code list as its cells offer it: the empty entry, then the list.
QStringList BosOgeyle(const QStringList& liste);
// The education code of Per_OgrenimDurumu: 3 primary, 4 high school, 5 any two- to six-year school,
// 6 master, 7 doctorate, 0 anything else.
int OgrenimKodu(const QString& ogrenimDurumu);

// VarsayilanEksikGunNedeniOku: the position of the default missing-day reason in the screen's
// list of 21 entries, from line 22 of the monthly declaration's settings file
// (SGK_XML_BILGILERI_<institution>.INI): 6 ("07-Puantaj kayıtları") without the file; `mevcut`
// (the screen's own choice) for a file of fewer than 19 lines or a value that is no position; in a
// file of 19 to 21 lines its last line stands in for line 22.
int VarsayilanEksikGunNedeni(const QString& programYolu, int kurumNo, int mevcut = 5);

// Sets up the person grid: 25 columns, the captions of row 0.
void GirisCikisIzgarasiniHazirla(mvx::grid::Sheet& izgara);

// ---- ISEGIRISCIKIS.INI: folder, entry file name, exit file name (one a line, CR LF) ----------
struct GirisCikisAyarlari {
  QString dosyaYeri;
  QString girisAdi = QStringLiteral("iseGiris");
  QString cikisAdi = QStringLiteral("istenCikis");
  bool operator==(const GirisCikisAyarlari&) const = default;
};
QString GirisCikisAyarYolu(const QString& programYolu);
// The file's values; a missing file gives the defaults (the program folder, "iseGiris",
// "istenCikis") and is written with them at once.
GirisCikisAyarlari GirisCikisAyarlariOku(const QString& programYolu);
// Writes the three trimmed values atomically; a failure throws IsHatasi naming the file.
void GirisCikisAyarlariYaz(const QString& programYolu, const GirisCikisAyarlari& ayarlar);

// ---- the code lists of the kind grid and the branch list (shared database) ---------------------
// SGK_BelgeTurleri and SGK_GorevKodlari as "05-Tanımı", SGK_SigortaKollari as "0 - Tanımı",
// CSGB_IsKollari as "05-Tanımı", all in code order. Database errors throw.
QStringList BelgeTuruOgeleri(const mvx::db::Database& sabitDb);
QStringList GorevKoduOgeleri(const mvx::db::Database& sabitDb);
QStringList SigortaKoluOgeleri(const mvx::db::Database& sabitDb);
QStringList CsgbIsKoluOgeleri(const mvx::db::Database& sabitDb);
// The entry of `liste` whose first two characters read as the number `kod`; empty when none.
QString SayiKodluOge(const QStringList& liste, int kod);

// A ticked row of the kind grid.
struct BildirimTuru {
  int kodu = 0;            // Per_Ucretli
  QString belgeTuru;       // the item of column 6 ("01-...")
  QString gorevKodu;       // the item of column 7 ("02-...")
  QString sigortaKolu;     // the item of column 8 ("0 - ..."); empty: the kind's persons get none
};

// The screen's choices, as one value.
struct BildirimSecimi {
  bool giris = true;                 // OPT_GIRIS, else OPT_CIKIS
  QList<BildirimTuru> turler;        // ticked kinds, in grid order
  KaynakSecimi kaynaklar;            // Maaş, Ek Ders, Kıstel, Fark (all difference periods)
  QDate baslangic, bitis;            // the date range of the entry or leaving dates
  bool islemGorenler = false;        // "Daha Önce İşlem Yapılanları da Göster"
  QString eksikGunNedeni;            // the text chosen in CMB_EKSIK_GUN_NEDENI
  QString istenCikisNedeni;          // the text chosen in CMB_ISTEN_CIKIS_NEDENI
  int ay = 1;                        // Cmb_Ay1: 1..12, 13..22 "FARK 1".."FARK 10"
};

// The two payroll databases the figures come from: the chosen month's year and the previous
// month's year (December of the year before for January), each opened read-only apart from the
// program's own connection when its file exists, with the difference periods of each month.
class DonemVeritabanlari {
 public:
  // AyVeritabanlariniAc and FarkDonemleriniOku. Database errors throw.
  DonemVeritabanlari(const QString& programYolu, int kurumNo, int calismaYili, int ay);
  ~DonemVeritabanlari();
  DonemVeritabanlari(const DonemVeritabanlari&) = delete;
  DonemVeritabanlari& operator=(const DonemVeritabanlari&) = delete;

  int ay() const { return ay_; }
  int yil() const { return yil_; }
  int oncekiAy() const { return oncekiAy_; }
  int oncekiYil() const { return oncekiYil_; }
  bool acik(bool cari) const { return cari ? ayDb_.isOpen() : oncekiDb_.isOpen(); }
  // 12 plus each Sb_Fark_Ay of the month, in that order.
  const QList<int>& farklar(bool cari) const { return cari ? farklar_ : oncekiFarklar_; }
  // The number of the person `no` of the month in the previous month (its own database, the year
  // before's for January), found by the engine's identity join (Hesaplama::KisileriEsle: identity
  // number, else a name borne by nobody else); 0 when he is not there or the database is missing.
  // Never the number alone: a cancellation or transfer since gave it to someone else.
  qint32 OncekiAyPersonelNo(qint32 no);
  KaynakOkuyucu* okuyucu(bool cari) { return cari ? ay_okuyucu_.get() : onceki_okuyucu_.get(); }

 private:
  int ay_, yil_, oncekiAy_, oncekiYil_;
  mvx::db::Database ayDb_, oncekiDb_;
  std::unique_ptr<KaynakOkuyucu> ay_okuyucu_, onceki_okuyucu_;
  QList<int> farklar_, oncekiFarklar_;
};

// A period's figures of one person.
struct DonemToplami {
  bool var = false;        // the premium base is above zero (or unpaid leave without days)
  Para pek;                // premium base
  int primGun = 0;         // at most 30
  int eksikGun = 0;        // at most 30
  QString eksikGunNedeni;  // two characters; empty without missing days; "13" reported as "14"
  QString istenCikisNedeni;
};
// SgkBilgileriHesapla: the person's sums over the ticked pay runs of the chosen month (`cari`) or
// the month before; `islemKodu` the first two characters of Per_Kadro_Durumu (an unpaid leave "04"
// without premium days reports reason "19"); `ekDersAyriAyri` the working extra-lesson period is
// calculated in two parts (month 99 or 98 rows added). Database errors throw.
DonemToplami SgkBilgileriHesapla(DonemVeritabanlari& v, const KaynakSecimi& k, qint32 no, bool cari,
                                 const QString& islemKodu, bool ekDersAyriAyri);

// PersonelListesiniHazirla: the persons to notify, appended to the (emptied) grid. `donem` is the
// working period (its payroll database and active month give the persons), `sgk` its insurance
// period. Database errors throw.
void PersonelListesiniHazirla(const Donem& donem, const Hesaplama::SgkDonemi& sgk, const BildirimSecimi& secim,
                              DonemVeritabanlari& v, mvx::grid::Sheet& izgara);

// ---- the notice files -------------------------------------------------------------------------
struct IsyeriBilgisi {
  QString sicilNo;   // TXT_ISYERI_SICIL_NO
  QString unvan;     // TXT_ISYERI_UNVANI
  QString adres;     // TXT_ISYERI_ADRESI
  QString isKolu;    // the text of CMB_CSGB_ISKOLU ("05-...", empty for none)
};
// The workplace boxes of the active month's constants: the address made of both lines, district and
// city, the number's first 21 characters, the branch code (Sb's SB_CSGB_IsKolu). `unvan` is the
// institution's name. No row: only the title.
struct IsyeriSabitleri {
  IsyeriBilgisi bilgi;
  std::optional<int> isKoluKodu;
};
IsyeriSabitleri IsyeriSgkBilgileriOku(const Donem& donem);

// The checks before a file is written: the registration number of 21 characters (title "UYARI"),
// the file name of the mode, a plain name, an existing folder.
std::optional<DosyaReddi> GirisCikisDenetle(const GirisCikisAyarlari& a, bool giris, const QString& sicilNo);
// Folder, the mode's name and ".XML".
QString GirisCikisXmlYolu(const GirisCikisAyarlari& a, bool giris);
// The file's bytes from the ticked rows; `yazilanlar` receives their numbers (column 2). An exit
// file refuses ticked rows without a leaving reason; a character the file cannot hold stops it
// naming the person and column (IsHatasi).
QByteArray GirisCikisXmlOlustur(const mvx::grid::Sheet& izgara, const IsyeriBilgisi& isyeri, bool giris,
                                QList<qint32>* yazilanlar = nullptr);
// Marks the persons as notified on `tarih` in every month row, in one unit of work (all or none).
// `yuklenen`: the payroll database's numbering as the list was made (Numaralama::Yukle): when
// numbers moved since, nobody is marked (Numaralama::NumaraKaydi). Database errors throw.
void BildirilenleriIsaretle(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen,
                            const QList<qint32>& nolar, bool giris, const QDate& tarih);
// The closing message: the path and " İsimli XML Dosya Hazırlama İşlemi Tamamlandı.".
QString GirisCikisTamamMesaji(const QString& yol);
// Writes the file (atomically) and marks its persons; returns the path. Refusals throw IsHatasi;
// a failed marking throws naming it and leaves nobody marked (the file stays).
// `yuklenen`: as for BildirilenleriIsaretle.
QString GirisCikisXmlYaz(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen,
                         const mvx::grid::Sheet& izgara, const IsyeriBilgisi& isyeri, const GirisCikisAyarlari& a, bool giris, const QDate& bugun);

}  // namespace Bildirge
