#pragma once
// Carrying an archive to and from a removable medium in pieces of a diskette's size. The medium is
// a folder the user picked; a missing folder is a missing diskette. Emptying the medium deletes
// only backup pieces lying directly in it ("78..." with a piece extension), never a subfolder,
// another file or a piece written by this run; anything else makes it "not empty".

#include <QString>
#include <QStringList>
#include <optional>

#include "closing/YedekAdlari.h"

namespace Yedek {

// The questions and messages of the medium work. The screens show them through the message
// service; the texts are given.
class DisketEtkilesimi {
 public:
  enum class Soru {
    DisketTak,        // OK/Cancel: put the medium of piece k in
    BosDegil,         // OK/Cancel: the medium holds other files
    YazmaHatasi,      // OK/Cancel: writing a piece failed; OK writes it again
    Hazirlanamadi,    // OK: the pieces could not be made (or are too many)
    OkumaHatasi,      // OK: no medium or no piece of the archive on it
    OkumaHatasiSor,   // OK/Cancel: the same, OK looks again
    BaskaDisket,      // OK/Cancel: another piece is on the medium; OK looks again
    OkurkenHata,      // Yes/No: reading a piece failed; Yes reads it again
    Birlestirilemedi, // OK: the pieces could not be joined
  };
  virtual ~DisketEtkilesimi() = default;
  // True for OK or Yes.
  virtual bool sor(Soru soru, const QString& metin) = 0;
  // The label of the medium frame ("lblDisketNo") and its bar.
  virtual void etiket(const QString& metin) {}
  virtual void ilerleme(qint64 konum, qint64 boyut) {}
};

// " 3 DİSKETTEN  1 NOLU DİSKETİN" (backup) and " 3 Disketten  1. Disketin" (restore).
QString YazmaEtiketi(int no, int sayi);
QString OkumaEtiketi(int no, int sayi);

enum class Bosaltma {
  Bos,      // the medium is empty now
  Yok,      // no medium (the folder is missing)
  BosDegil, // other entries remain
};
// Deletes the backup pieces directly in `ortam`, except those named in `korunanlar`.
Bosaltma DisketiBosalt(const QString& ortam, const QStringList& korunanlar = {});

// Carries the archive `arsiv` onto the medium in pieces (made in `gecici`, each deleted from there
// once written). True when every piece was written; the archive itself always stays.
bool CopyToDiskettes(const QString& arsiv, const QString& gecici, const QString& ortam,
                     DisketEtkilesimi& etkilesim);

struct DisketParcasi {
  int no = 0;
  int sayi = 0;
  QString dosya;  // its name on the medium
};
// The piece of the archive `yedekAdi` on the medium: a file named by the archive's name before its
// first dot, a dot and any extension, beginning with "78"; its last character gives the count and
// the one before it the number.
std::optional<DisketParcasi> CheckDiskette(const QString& ortam, const QString& yedekAdi);

// Reads the archive `yedekAdi` from the medium piece by piece (in any order the user puts them
// in) into `gecici`, joined there under its own name. The archive's path, or nullopt when the
// user gave up or the pieces could not be read or joined (nothing written but work files).
std::optional<QString> CopyFromDiskettes(const QString& ortam, const QString& yedekAdi, const QString& gecici,
                                         DisketEtkilesimi& etkilesim);

}  // namespace Yedek
