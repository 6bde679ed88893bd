#pragma once
// The person list of the promotion screen (frmTerfi::PersonelListesiniDoldur): the civil servants
// of the working month (kinds 0 "Normal Memur" and 4 "Sözleşmeli Memur"), a person who left (process
// codes 02..05 with a date) only when that date is on or after the 15th of the working month; or,
// with "Sadece Terfi Türü Dolu Olanlar Çıksın", every person whose plan has a kind.

#include <QList>
#include <QString>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace Terfi {

struct TerfiKisisi {
  qint32 no = 0;
  QString ad;     // first name, one blank, surname
  QString gorev;
  int besSirketi = 0;
  Para besOrani;  // the person's own private-pension rate
  bool operator==(const TerfiKisisi&) const = default;
};

// In person-number order. Database errors throw.
QList<TerfiKisisi> PersonelListesi(const Donem& donem, bool sadeceTerfisiOlanlar);

}  // namespace Terfi
