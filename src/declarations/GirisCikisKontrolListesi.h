#pragma once
// Act_GirisCikisKontrolListesi: the answer of SGK's record query for the persons of the one-by-one
// job entry or exit, printed on landscape A4 ("İŞE GİRİŞ KONTROL LİSTESİ" or "İŞTEN ÇIKIŞ KONTROL
// LİSTESİ"). The caller passes the check rows, each with its found flag, and the two filters:
// persons whose record was found, persons whose record was not.

#include <QList>
#include <QString>

#include "platform/report/Report.h"

namespace Bildirge {

// One row of the check grid: personnel number, first name, surname, class, field, branch (the last
// three empty for personnel), identity number, the date (the record's date when one was found,
// else the person's own entry or exit date), document date and number, and whether SGK had a record.
struct KontrolSatiri {
  QString no, adi, soyadi, sinif, alan, dal, tcKimlikNo, tarih, evrakTarihi, evrakSayisi;
  bool bulundu = false;
};

}  // namespace Bildirge

class Act_GirisCikisKontrolListesi : public rpt::Report {
 public:
  // `giris`: the entry check list, else the exit one. `bulunanlar`: print the rows whose record was
  // found; `bulunmayanlar`: those whose record was not. Neither prints no row.
  Act_GirisCikisKontrolListesi(const QList<Bildirge::KontrolSatiri>& satirlar, bool giris, bool bulunanlar,
                               bool bulunmayanlar, QObject* parent = nullptr);

  static QString Baslik(bool giris);

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;

 private:
  QList<Bildirge::KontrolSatiri> satirlar_;
  bool giris_, bulunanlar_, bulunmayanlar_;
  int sira_ = 0;
};
