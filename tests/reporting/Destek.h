#pragma once
// Helpers of the preview-service tests: a small layout of one page per record, a recorder of the
// files handed to the desktop, the ListeBilgileri table, and the home folder the documents
// folder is looked up in.

#include "platform/report/Report.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <functional>

namespace mvx::db {
class Database;
}

namespace reporting_test {

// One page per record: the detail is taller than half the page. "TxtSira" holds the record
// number. `kayitta` runs at every record (after the number is set) for tests that act mid-run.
class SayfaliListe : public rpt::Report {
 public:
  explicit SayfaliListe(int kayitSayisi, const QString& ad = QStringLiteral("ArDenemeListesi"));
  int baslamaSayisi = 0;  // reportStart calls
  std::function<void(int kayit)> kayitta;
  std::function<void()> basta;  // runs in reportStart

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;

 private:
  int kayitSayisi_;
  int kayit_ = 0;
};

// While one lives, files opened with the desktop's program are recorded instead of opened.
class AcilanDosyalar : public QObject {
  Q_OBJECT
 public:
  AcilanDosyalar();
  ~AcilanDosyalar() override;
  QStringList yollar;

 public slots:
  void ac(const QUrl& url);
};

// While one lives, HOME points at the given folder (and the desktop's folder settings are not
// read), so the documents folder is <klasor>/Documents.
class EvKlasoru {
 public:
  explicit EvKlasoru(const QString& klasor);
  ~EvKlasoru();

 private:
  QByteArray home_, xdgConfig_, xdgDocuments_;
};

// ListeBilgileri with the columns the page settings use.
void listeBilgileriOlustur(const mvx::db::Database& db);
// A row of ListeBilgileri; an invalid QVariant stands for Null.
void listeBilgisiEkle(const mvx::db::Database& db, const QString& listeAdi, const QVariant& sol,
                      const QVariant& sag, const QVariant& ust, const QVariant& kagitTipi);

QByteArray dosyaBasi(const QString& yol, int uzunluk);

}  // namespace reporting_test
