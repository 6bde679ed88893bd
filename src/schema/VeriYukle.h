#pragma once
// Default rows kept as readable CSV files (data/ of the source tree) and loaded into tables.
//
// File format (UTF-8, one record a line, "\n" or "\r\n"):
//   * the first line that is not a comment names the columns, separated by ",";
//   * lines beginning with "#" are comments, empty lines are skipped;
//   * a field may be quoted with '"' (a quote inside is doubled); a quoted field may hold "," and
//     line breaks;
//   * an unquoted empty field is NULL; a quoted empty field ("") is an empty text.
// Values are converted to the type the column is declared with (numbers in the C form, "." as the
// decimal mark; Yes/No as -1/0, 1, True/False; dates as yyyy-MM-dd) and bound as parameters, so a
// number is stored as a number. A value that does not convert or does not fit its text size
// stops the load: nothing of the file is written, and the error names the file, the line and the
// column.
//
//   Sema::CsvYukle(db, "Tanimlamalar", "sabit/Tanimlamalar.csv");

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>

namespace mvx::db {
struct ColumnInfo;
}

namespace Sema {

// A load that could not be done; what() and mesaj() carry the Turkish reason (UTF-8 in what()).
class VeriYukleHatasi : public std::runtime_error {
 public:
  explicit VeriYukleHatasi(const QString& mesaj);
  const QString& mesaj() const { return mesaj_; }

 private:
  QString mesaj_;
};

// The folder of the default rows. In this order: the folder set by VarsayilanVeriKlasorunuAyarla,
// the environment variable MVX_VERI_KLASORU, the data/ folder of the source tree this library
// was built from, "<application folder>/../share/mavrolix/data".
QString VarsayilanVeriKlasoru();
// Sets the folder (the template builder passes it; an empty text returns to the search above).
void VarsayilanVeriKlasorunuAyarla(const QString& klasor);

// A CSV file read into memory: the column names and, per record, its fields (a null QString for
// an unquoted empty field) with the line the record starts on.
struct CsvTablo {
  QString dosya;
  QStringList sutunlar;
  struct Satir {
    int satirNo = 0;
    QStringList alanlar;
  };
  QList<Satir> satirlar;
};

// Reads a CSV file; a relative path is taken inside VarsayilanVeriKlasoru(). Throws
// VeriYukleHatasi when the file cannot be read, a quote is left open or a record has another
// number of fields than the header.
CsvTablo CsvOku(const QString& dosya);
// The same over text already in memory (`ad` names it in messages).
CsvTablo CsvCoz(const QString& metin, const QString& ad);

enum class YuklemeKipi {
  Ekle,     // the rows are added to what the table holds
  Yenile,   // the table is emptied first (in the same unit of work)
};

// Loads the rows of a CSV file into `tablo` by column name, in one unit of work. Every column of
// the file must exist in the table (checked first); columns of the table that the file does not
// name stay NULL (or take their default). Returns the number of rows written. Throws
// VeriYukleHatasi (bad file, unknown table or column, a value that does not convert) or
// mvx::db::DbError (the database refused a row); the table is then as it was.
int CsvYukle(const mvx::db::Database& db, const QString& tablo, const QString& dosya,
             YuklemeKipi kip = YuklemeKipi::Ekle);
// The same for a table already read.
int CsvYukle(const mvx::db::Database& db, const QString& tablo, const CsvTablo& veri,
             YuklemeKipi kip = YuklemeKipi::Ekle);

// Loads the rows of a file that has no month column into each month of `aylar`: every row is
// added once per month, with the table's column Sb_Ay set to the month (rows for those months
// are added to what the table holds). Checked and converted as CsvYukle does, in one unit of
// work. Returns the number of rows written.
int CsvAylaraYukle(const mvx::db::Database& db, const QString& tablo, const CsvTablo& veri,
                   const QList<int>& aylar);

// One field of a file converted to the type of the column `sutun` (a null QVariant for an
// unquoted empty field); throws VeriYukleHatasi naming the file, line and column when it does
// not convert or fit.
QVariant CsvDegeri(const QString& alan, const mvx::db::ColumnInfo& sutun, const CsvTablo& veri, int satirNo);

}  // namespace Sema
