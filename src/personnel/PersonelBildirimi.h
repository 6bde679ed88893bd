#pragma once
// What a screen that writes a person's month row outside the personnel entry form tells the other
// open screens: the row of (person, month) was saved. An open entry form showing that person and
// month reads him again, so that its next save does not take that write for another user's change.
//
//   Personel::personelBildirimi().kaydedildi(perNo, ay);          // after the save committed
//   connect(&Personel::personelBildirimi(), &Personel::PersonelBildirimi::kaydedildi, ...);

#include <QObject>

#include "common/Program.h"

namespace Personel {

class PersonelBildirimi : public QObject {
  Q_OBJECT
 signals:
  void kaydedildi(int siraNo, int ay);
};

// The program's one notifier (a fresh program has a fresh one).
inline PersonelBildirimi& personelBildirimi() { return program().nesne<PersonelBildirimi>(); }

}  // namespace Personel
