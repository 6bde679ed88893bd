#pragma once
// The personnel notification form "Form 1" of the finance office (ArBilgiFormu1yeni): one page per
// person, 65 numbered items of one-character boxes (Field<n>, TxtKira1..6), filled from the
// person's month row, promotion plan, children and the month's constants.
//
// It prints what is stored; a person without a row in the month is left out, every value is the
// person's own (nothing of the previous person stays in the boxes). The disability item prints the
// degree (1 to 3, 0 for none); the spouse's work follows the one rule of the family notices; the
// bank branch is the institution's first bank, read for the run. A text item (name, surname,
// service class, duty, pension number, education) has a box for every character the record keeps,
// the form's own boxes followed by added ones (MetinKutulari). A value that does not fit its boxes
// is not cut but left out and reported in uyarilar().

#include <QList>
#include <QStringList>

#include "common/Donem.h"
#include "platform/report/Report.h"

namespace Personel {

struct PersonelGenel;

class ArBilgiFormu1yeni : public rpt::Report {
  Q_OBJECT
 public:
  // `kisiler`: the person numbers to print, in order (the ticked rows of the list form).
  ArBilgiFormu1yeni(const Donem& donem, QList<int> kisiler, QObject* parent = nullptr);

  // What the last run could not print (one Turkish line each).
  const QStringList& uyarilar() const { return uyarilar_; }

  void toolbarClick(rpt::Tool& tool) override;
  void keyDown(int key, Qt::KeyboardModifiers modifiers) override;
  void viewerResized() override { requestMaximized(); }

 protected:
  void reportStart() override;
  void fetchData(bool& eof) override;
  void reportEnd() override;

 private:
  void ClearFields();
  void PersonelYazdir(int siraNo);
  void kutular(const QStringList& adlar, const QString& metin);
  // The text into the boxes of item `madde`; `ne` names the item in the warning.
  void metinYaz(int madde, const QString& ne, const QString& metin, const PersonelGenel& k);

  Donem donem_;
  QList<int> kisiler_;
  QList<int> yazilacak_;  // those with a row in the month
  int sira_ = 0;
  QStringList uyarilar_;
  // Read at the start of the run.
  QString saymanlikKurumNo_, birimKodu_, daireKodu_, fonksiyonelKod_, bankaSubeKodu_;
};

// The names of the boxes from Field<ilk> to Field<son>.
QStringList FieldAdlari(int ilk, int son);

// The boxes of the text item numbered `madde` (4 first name, 5 surname, 13 service class, 14 duty,
// 15 pension number, 30 education) in their order, one for each character the record keeps:
// the form's own (Field30 to Field47 for the first name) and then the added ones (Field900 on).
// Empty for another item.
QStringList MetinKutulari(int madde);

}  // namespace Personel
