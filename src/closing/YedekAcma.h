#pragma once
// Restoring a backup archive, one restore of a program folder at a time (kAcmaKilidi): its members
// unpacked into a folder of the restore's own in TEMPYED/YDK (bare names only,
// the archive layer's checks and limits; SQLite journals, WAL, SHM and master-journal files and a
// member named like the restore's journal refused), every database member validated, every
// target checked, the questions asked before anything changes, then the targets put back under a
// journal, so that a restore killed half-way is completed at the next start.
//
// What a kind holds, and where a member goes: SABIT.MDB and RAPOR.MDB (letter case ignored) into
// the program folder; "<number><yyyy>BO.MDB", only in an all-institutions archive, to the payroll
// database of that institution (which must be one of Okullar) and year (the archive's); the
// payroll database member BORDRO.MDB to the payroll database the program opens
// (genelmodule::BordroDbYolu); any other member of a record archive (any file but the journal,
// temporary and save-leftover files a backup leaves out) or of a whole-data archive (.MDB files
// only) into the active institution-year folder. A constants or designs archive gives its one
// database; an all-institutions archive's other members are passed over. A member a backup of
// the kind never holds refuses the archive.
//
// Before the journal is written every target is checked: it is no folder, no link lies on its way
// inside the program folder, its place is one a journal may name; every database member holds
// only what the program's schema makes (no trigger, view or virtual table of its own), and each
// one of the program's kinds that is put back (the shared, design and payroll databases), brought
// up to date on a copy by the data check, matches the program's template in its columns' types,
// its unique indexes and its columns every insert needs (genelmodule::SemaFarki); the member itself
// is put back as it came, except that an archive of one institution (records, whole data) leaves
// the institution list of SABIT.MDB as it is now: it tells which folder each institution's name
// opens, and the archive's list is that of its day. So a restore either refuses with nothing
// changed or puts everything back.
//
// Putting back: existing databases are first probed for exclusive access (a busy one is named
// and nothing changes); the journal of member and target is written and synced; each target is
// checked once more right before its copy (no link on the way, no folder); each database
// receives its member through SQLite's backup API (other connections see whole states), a
// missing target is an atomic copy of the member (a stray journal, WAL or SHM file beside it
// removed first, so that SQLite never applies it to the member), other files are replaced
// atomically; the journal records each target once it is in place. Members stay in their folder
// until the journal is closed: a member missing when its target is to be put back fails the
// restore (the journal stays), never counts as put back.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "closing/YedekAdlari.h"
#include "closing/YedekDosyalari.h"
#include "common/KlasorKilidi.h"

namespace Yedek {

// The restore journal, in a folder of its own where no member is ever unpacked (a member of that
// name is refused all the same).
inline const QString kAcmaGunlukKlasoru = QStringLiteral("TEMPYED/YDKJRN");
inline const QString kAcmaGunlugu = QStringLiteral("YEDEK_ACMA.JRN");

// The lock of the restores of a program folder (in the folder itself: TEMPYED is swept by the
// backups). GeriYukle, YarimKalanAcmayiTamamla and YarimKalanAcmayiBirak hold it for their whole
// work (the restore screen from before it stages the archive: AcmaIstegi::kilit); another copy of
// the program meanwhile is refused with kBaskaAcmaSuruyor and the holder's name. A lock whose
// holder is gone (a killed program on this computer) is taken over; one the program cannot judge
// (left on another computer, empty, NUL bytes: KlasorKilidi) is named, and taken over only when
// the officer answers Yes to KlasorKilidi::DevralmaSorusu.
inline const QString kAcmaKilidi = QStringLiteral("yedek_acma.lock");
inline const QString kBaskaAcmaSuruyor =
    QStringLiteral("Bu program klasöründe başka bir yedek açma işlemi sürüyor; o bittikten sonra yeniden deneyiniz.");

// Where the restore screen stages the archive it restores (copied from YEDEK or joined from the
// medium): written only by the holder of the restore lock, emptied by it before it stages, never
// swept by another copy's backup screen (it clears files of TEMPYED itself).
inline const QString kAcmaArsivKlasoru = QStringLiteral("TEMPYED/YDKARSIV");

// A Yes/No question (default No).
using KilitSorusu = std::function<bool(const QString& soru)>;

class AcmaKilidi {
 public:
  explicit AcmaKilidi(const QString& programYolu, const QString& kullanici = {});
  // Empty when the lock is held now; else why not (in Turkish, naming the holder). `devralSor` is
  // asked about a lock the program cannot judge; Yes takes it over (while it is still that lock).
  QString al(const KilitSorusu& devralSor = {});
  bool alindi() const { return kilit_.alindi(); }
  // After al() failed: the holder as the lock records it.
  const KlasorKilidi::Sahip& sahip() const { return kilit_.sahip(); }
  // The lock file could not be made at all (a folder nothing can be written to).
  bool olusturulamadi() const { return durum_ == KlasorKilidi::Kilit::Durum::Hatali; }

 private:
  KlasorKilidi::Kilit kilit_;
  KlasorKilidi::Kilit::Durum durum_ = KlasorKilidi::Kilit::Durum::Alindi;
};

struct AcmaIstegi {
  QString programYolu;
  int kurumNo = 0;      // the active institution
  int calismaYili = 0;  // the working year
  Tur tur = Tur::Kayit;
  QString arsiv;        // the archive to restore (a copy in TEMPYED)
  // The restore lock, when the caller holds it already (the screen takes it before it stages the
  // archive, so that two copies never stage into one name); else GeriYukle takes its own.
  AcmaKilidi* kilit = nullptr;
  // The active institution's identity and name (the period's): an archive of one institution is
  // matched by identity, never by number. Empty: read from the program's shared database.
  QString kurumKimligi;
  QString kurumAdi;
};

struct AcmaGeriBildirimi {
  std::function<void(int yuzde)> ilerleme;
  // Asked between the steps before anything is put back: true stops (nothing changed).
  std::function<bool()> iptal;
  // A Yes/No question (default No); no function: No.
  std::function<bool(const QString& soru)> sor;
  // A step of putting back failed: true tries it again, false gives up (the journal stays and the
  // restore is completed at the next start). No function: give up.
  std::function<bool(const QString& neden)> tekrar;
};

// One target of a restore.
struct AcmaHedefi {
  QString uye;    // the member's path in TEMPYED/YDK
  QString hedef;  // the file it replaces (or becomes)
  bool veritabani = false;
};

enum class AcmaSonucu {
  Tamamlandi,  // everything put back: the program ends
  Vazgecildi,  // stopped before anything changed
};

// Restores the archive. Throws YedekHatasi with "YEDEKLER GERİ ALINAMADI." and the reason when
// the archive or a member is refused (nothing changed then), or when putting back was given up
// (the journal stays for the next start).
AcmaSonucu GeriYukle(const AcmaIstegi& istek, const AcmaGeriBildirimi& geri = {});

// The question asked before another institution's backup is restored here: `yedeginki` names the
// institution whose it is as the list tells it now ("ÜÇÜNCÜ OKUL (şimdi 2 numarada)"), `a` is what
// the archive records of its day, `hedefMetni` names this institution ("DÖRDÜNCÜ OKUL (3)
// kurumunun").
QString BaskaKurumunYedegiSorusu(const QString& yedeginki, const Aciklama& a, const QString& hedefMetni, int calismaYili);

// Completes a restore a kill stopped: the journal's targets not yet put back are put back, the
// journal and the unpacked members removed. The journal is checked first: it must be a file the
// program wrote, each line a member that is a bare name in TEMPYED/YDK and a target SABIT.MDB or
// RAPOR.MDB of the program folder or a file of one of its institution-year folders. Any other
// journal (a folder, a link, bytes of no journal, a line naming another place) is set aside under
// a name of its own beside it, the unpacked members removed, nothing put back, and YedekHatasi
// thrown naming it. Then every target still to be put back is checked as before the journal was
// written; one that fails throws YedekHatasi naming the journal and its targets (nothing more
// changed, the journal stays). A journal whose lock another copy holds (a restore running now, or a
// lock the program cannot judge that the officer did not take over through `devralSor`) is left
// alone, and YedekHatasi says that the databases are half restored, which (the journal's targets),
// who holds the lock and how to go on. True when there was one and it is complete (the caller says
// so: "Yarıda kalan yedek açma işlemi tamamlandı."). Throws YedekHatasi, naming the journal and its
// targets, when a target cannot be put back; the journal then stays.
bool YarimKalanAcmayiTamamla(const QString& programYolu, const KilitSorusu& devralSor = {});
inline const QString kYarimKalanTamamlandi = QStringLiteral("Yarıda kalan yedek açma işlemi tamamlandı.");

// A restore that stopped half-way: its journal and what it names.
struct YarimKalanAcma {
  QString gunluk;  // the journal's path
  // False when the journal is not one the program wrote (its targets are then unknown).
  bool okunabildi = false;
  QString neden;  // why it is not, in Turkish
  struct Hedef {
    QString yol;
    bool yerinde = false;  // already put back
  };
  std::vector<Hedef> hedefler;
};
// The pending restore, if something lies at the journal's place.
std::optional<YarimKalanAcma> YarimKalanAcmaBul(const QString& programYolu);
// The journal and its targets as the officer reads them: each target put back ("yedekteki hâline
// getirildi") or not ("eski hâlinde").
QString YarimKalanAcmaMetni(const YarimKalanAcma& acma);
// The question before a pending restore is dropped: what it is, and what stays as it is.
QString YarimKalanAcmaBirakmaSorusu(const YarimKalanAcma& acma);
// Drops the pending restore: the journal is set aside under a name of its own beside it (kept, not
// deleted), the unpacked members removed; every file stays as it is now. Returns the name the
// journal was set aside under. Throws YedekHatasi when the journal cannot be moved, or (with
// kBaskaAcmaSuruyor) while another copy of the program restores into the folder.
QString YarimKalanAcmayiBirak(const QString& programYolu, const KilitSorusu& devralSor = {});

}  // namespace Yedek
