#pragma once
// "Personel Nakil Bildirimi" (Form_Per_Nakil_Bildirimi) without a window: one leaving person's
// transfer notice, its three printed layouts and the move of the person into the receiving
// institution's payroll database of the year.
//
// The screen's boxes are a map from the box's name to its text (Kutular): a person's load fills
// the boxes of the record (KisiYukle; a person is read whole before any box changes), the officer
// types the rest, the layouts print what the boxes hold.
//
//   * The year's tax base is the engine's cumulative base of the person up to and including the
//     active month (a difference period counts to its calendar month): the base the receiving
//     institution carries on. The union dues are the last dues above 0 of the normal months up to
//     the month.
//   * The assignment save (AtamaKaydet) marks the month row as left by transfer; the caller needs
//     the write right.
//   * The move (PersoneliYeniKurumaAktar) is one unit of work in the receiving database, opened
//     through the program's opener (never made): the month row, the month's garnishment and
//     alimony files (a garnishment still owed takes the month's deduction of its slot, Icra::Slotlar),
//     the promotion record and the relatives, every column copied by name; a column the receiving
//     table lacks stops the move naming it; an identity number already there is asked first. The
//     new number is one above the largest of every person-keyed table there, taken inside the unit.
//   * Nakil.ini (section "NAKIL", keys "KURUMADI", "PROMASYONDURUMU") keeps two header boxes; an
//     emptied box keeps the stored value.

#include <QMap>
#include <array>
#include <QString>
#include <memory>
#include <optional>

#include "common/NumaraKusagi.h"
#include "common/CakismaDenetimi.h"
#include "common/Donem.h"
#include "common/ListeBilgileri.h"
#include "platform/money/Para.h"
#include "platform/report/Report.h"

namespace NakilBildirimi {

inline const QString kFormAdi = QStringLiteral("Form_Per_Nakil_Bildirimi");
inline const QString kKisiYok = QStringLiteral("Bu numarada bu ay personel yok.");

using Kutular = QMap<QString, QString>;

// What the screen keeps of the period for the layouts and the move.
struct KurumBilgisi {
  QString il, ilce;          // KurumIli, KurumIlce of the active month
  bool cocukOtomatik = false;  // Sb_CocukSayisiOtomatik
  double kidemPuani = 0;     // Sb_Kidem_Aylik_Puani
};
KurumBilgisi KurumBilgisiOku(const Donem& donem);

// The year's tax base up to and including the month, and the last union dues ("0" when none).
struct Matrah {
  Para toplam;
  QString sendikaTutari = QStringLiteral("0");
};
Matrah MatrahGetir(const Donem& donem, qint32 kisi);

// Personel_Getir: the boxes of person `kisi` of the month; std::nullopt when the month has no row.
std::optional<Kutular> KisiYukle(const Donem& donem, qint32 kisi, const KurumBilgisi& kurum);

// The texts the load builds.
QString AileDurumu(const QString& medeniHal, bool aileYardimi, int esDurumu, int cocukSayisi, int alti, int yediOnSekiz);
QString YabanciDil(const std::array<QString, 6>& seviyeler, const Para& miktar);
QString KidemGostergesi(double puan, int kidemYili);

// The assignment save of the month row (Per_NakilGittigiYer, Per_Nakil_Belge_No, the two
// assignment dates, Per_Kadro_Durumu "03-Naklen Başka Bir Kuruma Geçme", Per_Tayin_Tarihi and
// Per_Islem_Tarihi) of the person as the screen loaded him (`kisi`: his number, month, identity
// number and name then). False, with nothing written, when the month has no row of his number or
// the row is now another person's (Cakisma::SatirOnun).
bool AtamaKaydet(const Donem& donem, const Cakisma::Kisi& kisi, const Kutular& k);

// ---- Nakil.ini ---------------------------------------------------------------------------------
struct NakilAyarlari {
  QString kurumAdi, promasyonDurumu;
};
NakilAyarlari NakilIniOku(const QString& programYolu);
// Writes one key; an empty value is not written (the stored value stays). Throws IsHatasi naming
// the file when it cannot be written. Returns the value the file holds afterwards.
QString NakilIniYaz(const QString& programYolu, const QString& anahtar, const QString& deger);

// ---- the receiving institution -----------------------------------------------------------------
struct Hedef {
  int kurumNo = 0;
  QString kurumAdi;     // OkulAdi (empty when Okullar has no row)
  // The institution as prepared (number, name, identity): the move goes to it only while it is
  // still at its number and its database is its own (common/KurumKimligi.h).
  Numaralama::KurumKaydi kurum;
  QString yol;          // its payroll database of the year (empty when there is none)
  qint32 yeniNo = 1;    // one above the largest number of every person-keyed table there
  QString ilIlce;       // "<Sb_Kurum_Il>/<Sb_Kurum_Ilce>" of its month row, when there is one
};
// YeniKurumHazirla.
Hedef YeniKurumHazirla(const Donem& donem, int kurumNo);

struct AktarimSonucu {
  qint32 yeniNo = 0;
  int icraSatiri = 0, akrabaSatiri = 0;
  bool personelSatiri = false, terfiSatiri = false;
};
// PersoneliYeniKurumaAktar (see above). Throws IsHatasi; nothing is written then.
// `kimlikOnayi`: the officer agreed to add a person whose identity number is known there.
// The due promotion of the record is not applied to the moved row: the receiving institution
// calculates it.
// `hedef`: the receiving institution as YeniKurumHazirla prepared it (Hedef::kurum); one that moved
// since, or whose database is another's, is refused by name (Numaralama::KurumBaskasinin).
AktarimSonucu PersoneliYeniKurumaAktar(const Donem& donem, const Numaralama::KurumKaydi& hedef, qint32 kisi,
                                      const Kutular& k, bool kimlikOnayi);
// The person of the receiving institution that has the moved person's identity number, if any.
std::optional<QString> HedeftekiKimlik(const Donem& donem, const QString& hedefYolu, qint32 kisi);

// ---- the layouts -------------------------------------------------------------------------------
enum class ListeTipi { NakilBildirimi = 0, NakilBildirimi2 = 1, MuhasebeYonetmeligi = 2 };

struct Belge {
  Kutular kutular;
  QString kurumAdi;     // AktifKurumAdi
  KurumBilgisi kurum;
  bool say2000i = true;  // "Say2000i sisteminde kayıtlı ibaresi çıksın"
  mvx::liste::OnayMetinleri onaylar;
  // The working year (Yazdir sets it). From the minimum-wage exemption (2022, as the payrolls
  // decide) no private-expense refund is paid: its group prints only for an amount typed in it.
  int yil = 0;
};
// ArPersonelNakilBildirimi, ArPersonelNakilBildirimiYY, ArPersonelNakilBildirimiY.
std::unique_ptr<rpt::Report> NakilLayout(ListeTipi tip, const Belge& belge);

// ListeAl's print: the notice of list type `tip`, then, with `icraNafaka`, the garnishment and
// alimony information list of person `kisi` when it has lines, gathered into one preview.
std::unique_ptr<rpt::Report> Yazdir(const Donem& donem, ListeTipi tip, const Belge& belge, bool icraNafaka, qint32 kisi);

// The printed rules of the layouts.
QString GunKurali(const QString& kutu);
QString RaporKurali(const QString& kutu);
QString IcraKurali(const Kutular& k);
QString NafakaKurali(const Kutular& k);

}  // namespace NakilBildirimi
