#pragma once
// AR_IseGirisCikisXML: the persons of a job entry or exit notice as a printed list (A4 portrait),
// "SGK'DA İŞE GİRİŞİ YAPILAN PERSONELLER LİSTESİ" or "SGK'DA İŞTEN ÇIKIŞI YAPILAN PERSONELLER
// LİSTESİ", one line per row of the print grid (the notice grid's first 24 columns, every row,
// ticked or not): running number, personnel number, identity number, name, the entry or exit
// date, document kind and leaving reason. The caller passes the rows, the workplace title and the
// mode.

#include <QDate>
#include <QString>

#include "platform/grid/Sheet.h"
#include "platform/report/Report.h"

class AR_IseGirisCikisXML : public rpt::Report {
 public:
  // `giris`: the entry list ("G"), else the exit list. An empty `isyeriUnvani` leaves the title box
  // as designed (the one-by-one screen has no workplace box). `tarih` is the date printed.
  AR_IseGirisCikisXML(const mvx::grid::Sheet& satirlar, const QString& isyeriUnvani, bool giris,
                      const QDate& tarih = QDate::currentDate(), QObject* parent = nullptr);

  static QString Baslik(bool giris);
  // The print grid made from a notice grid: every row, ticked or not, with the trimmed text of its
  // first 24 columns (what `liste` held before is dropped).
  static void SatirlariDoldur(mvx::grid::Sheet& liste, const mvx::grid::Sheet& kaynak);

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;
  void toolbarClick(rpt::Tool& tool) override;

 private:
  const mvx::grid::Sheet& satirlar_;
  QString isyeriUnvani_;
  bool giris_;
  QDate tarih_;
  int sayac_ = 0;
};
