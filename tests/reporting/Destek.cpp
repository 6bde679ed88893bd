/*
 * Supplies what the preview-service tests lean on: a report that feeds itself numbered records, a
 * catcher for opened file links, a borrowed home folder, and a settings table with its rows. The
 * two guard classes change process-wide state in their constructors and undo it in their
 * destructors, so a test keeps them alive for as long as the change is needed. The settings table
 * has to be created before a row is added.
 */
#include "Destek.h"

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QDesktopServices>
#include <QFile>

namespace reporting_test {

SayfaliListe::SayfaliListe(int kayitSayisi, const QString& ad) : rpt::Report(ad), kayitSayisi_(kayitSayisi) {
  detail().height = 8000;
  detail().addText(QStringLiteral("TxtSira"), {0, 0, 1000, 255});
  setDataMode(rpt::DataMode::Unbound);
}

// Rewinds the record counter, so a second run of the same object starts at record 1 again.
void SayfaliListe::reportStart() {
  ++baslamaSayisi;
  kayit_ = 0;
  if (basta) basta();
}

// Counts first, then compares: with two records the calls give 1, 2 and then eof at 3. With zero
// the first call already ends the run.
void SayfaliListe::fetchData(bool& eof) {
  if (++kayit_ > kayitSayisi_) {
    eof = true;
    return;
  }
  ctl(QStringLiteral("TxtSira")).text = QString::number(kayit_);
  if (kayitta) kayitta(kayit_);
}

// Qt finds the handler by its name, so `ac` must remain a slot taking one QUrl.
AcilanDosyalar::AcilanDosyalar() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "ac"); }
AcilanDosyalar::~AcilanDosyalar() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
void AcilanDosyalar::ac(const QUrl& url) { yollar << url.toLocalFile(); }

EvKlasoru::EvKlasoru(const QString& klasor)
    : home_(qgetenv("HOME")), xdgConfig_(qgetenv("XDG_CONFIG_HOME")), xdgDocuments_(qgetenv("XDG_DOCUMENTS_DIR")) {
  qputenv("HOME", klasor.toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (klasor + QStringLiteral("/.config")).toLocal8Bit());
  qunsetenv("XDG_DOCUMENTS_DIR");
}

EvKlasoru::~EvKlasoru() {
  const auto geriKoy = [](const char* ad, const QByteArray& deger) {
    // A null value stands for a variable that was not set, so it is removed again instead of being
    // left empty.
    if (deger.isNull()) qunsetenv(ad);
    else qputenv(ad, deger);
  };
  geriKoy("HOME", home_);
  geriKoy("XDG_CONFIG_HOME", xdgConfig_);
  geriKoy("XDG_DOCUMENTS_DIR", xdgDocuments_);
}

void listeBilgileriOlustur(const mvx::db::Database& db) {
  using mvx::db::ColumnType;
  mvx::db::TableDef tablo;
  tablo.name = QStringLiteral("ListeBilgileri");
  tablo.columns = {{QStringLiteral("ListeAdi"), ColumnType::Text, 50},
                   {QStringLiteral("Sol_Bosluk"), ColumnType::Short},
                   {QStringLiteral("Sag_Bosluk"), ColumnType::Short},
                   {QStringLiteral("Ust_Bosluk"), ColumnType::Short},
                   {QStringLiteral("Kagit_Tipi"), ColumnType::Short}};
  mvx::db::createTable(db, tablo);
}

void listeBilgisiEkle(const mvx::db::Database& db, const QString& listeAdi, const QVariant& sol,
                      const QVariant& sag, const QVariant& ust, const QVariant& kagitTipi) {
  db.execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, Sol_Bosluk, Sag_Bosluk, Ust_Bosluk, Kagit_Tipi) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {listeAdi, sol, sag, ust, kagitTipi});
}

// A file shorter than `uzunluk` gives what it has. One that cannot be opened gives an empty array,
// just as an empty file does.
QByteArray dosyaBasi(const QString& yol, int uzunluk) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.read(uzunluk) : QByteArray();
}

}  // namespace reporting_test
