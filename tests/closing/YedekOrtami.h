#pragma once
// The fixture of the backup tests: the fixture's program folder with the report database, the
// payroll database holding a table Kanit with one row (42), and a backup request of institution 1,
// year 2026, on Monday 14 December 2026 at 09:00.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "closing/YedekAlma.h"
#include "support/SablonluProgram.h"

namespace mvx::test {

class YedekOrtami : public SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    ASSERT_TRUE(kopyala(sablonYolu("Rapor.mdx"), yol("RAPOR.MDB")));
    bordro().execute("CREATE TABLE Kanit (A LONG)");
    bordro().execute("INSERT INTO Kanit VALUES (42)");
  }
  Yedek::YedekIstegi yedekIstegi(Yedek::Tur tur, int slot = 0) const {
    Yedek::YedekIstegi i;
    i.programYolu = klasor();
    i.kurumNo = 1;
    i.calismaYili = 2026;
    i.calismaAyi = 12;
    i.tur = tur;
    i.slot = slot;
    i.simdi = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    return i;
  }
};

}  // namespace mvx::test
