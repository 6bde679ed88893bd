#pragma once
// Taking a backup: the files of the chosen kind gathered (databases as snapshots that pass their
// check, other files as they are, journal and temporary files never, top-level files only; each
// opened once through the door of the shared folders and read from that opening), the
// archive written under a hidden temporary name in YEDEK, verified, synced and renamed over the
// slot's archive. A failure, a cancel or a kill leaves the slot's previous archive as it was.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "closing/YedekAdlari.h"
#include "closing/YedekDosyalari.h"

namespace Yedek {

struct YedekIstegi {
  QString programYolu;
  int kurumNo = 0;
  int calismaYili = 0;
  Tur tur = Tur::Kayit;
  int slot = 0;  // 0..8
  QDateTime simdi = QDateTime::currentDateTime();
  int calismaAyi = 0;  // the calendar month worked (1..12): names the month-end backup
  // The institution's identity and name (the period's): recorded in the archive's comment, which
  // says whose it is. Empty: read from the program's shared database at kurumNo.
  QString kurumKimligi;
  QString kurumAdi;
};

struct YedekGeriBildirimi {
  std::function<void(int yuzde)> ilerleme;  // 0..100
  std::function<bool()> iptal;              // true: stop
  // A Yes/No question (default No); no function: No.
  std::function<bool(const QString& soru)> sor;
};

struct YedekSonucu {
  bool alindi = false;   // false: the user declined the replacement question
  QString arsiv;         // the slot archive's path
  QStringList uyeler;    // its members, in order
  // What lay in the institution's folder and was left out, each why, naming it: a link, a FIFO, a
  // device put in a file's place, a file larger than an archive holds.
  QStringList disaridaKalanlar;
};

// The folder of an institution and year: <program>/<no>/<year>.
QString KurumYilKlasoru(const QString& programYolu, int kurumNo, int yil);
// The identity and name of institution `kurumNo` in the program's shared database now (identities
// given first); empty texts when there is no such row or no shared database.
struct KurumTanimi {
  QString kimlik;
  QString ad;
};
KurumTanimi KurumTanimiOku(const QString& programYolu, int kurumNo);
// The member name of an institution's payroll database in an all-institutions archive: the
// number with at least two digits, the year and "BO.MDB" (052024BO.MDB, 1002024BO.MDB).
QString KurumUyeAdi(int kurumNo, int yil);

// Takes the backup. Throws YedekHatasi with "Yedek alınamadı: ..." and "Bu yedek yerindeki önceki
// yedek korundu." when it cannot be taken or is cancelled.
YedekSonucu YedekAl(const YedekIstegi& istek, const YedekGeriBildirimi& geri = {});

// What the screen says after a backup taken: the archive and the number of files it holds
// ("Yedek alındı: /.../YEDEK/... .ZIP (2 dosya)."), then what was left out ("Yedeğe alınmayanlar:"
// and a line each); empty when none was taken.
QString YedekAlindiMetni(const YedekSonucu& sonuc);

// What a killed backup or restore left: the hidden temporary archives in YEDEK, the files of
// TEMPYED (not its restore folder, which a pending restore may still need) and of TempKur. A
// working folder that is a link or not a folder is left alone; the result names each such one.
QStringList GeciciDosyalariTemizle(const QString& programYolu);

}  // namespace Yedek
