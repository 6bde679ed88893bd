#pragma once
// The choices the list forms offer (difference periods of the month, the institution's banks, the
// month's special deductions), the chosen bank's data, a person's special deduction and the value
// of a personnel column named by its free-list caption. All read the period's payroll database
// for the period's month and, for banks, the shared database.
//
// The texts are the items of the screens' lists (engine/ekran/MotorListeKutulari.h fills them).

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "common/Donem.h"
#include "platform/money/Para.h"

namespace genelmodule {

// One item per difference period of the month, in period order: "Fark", the period number,
// "  (", the trimmed description and ") " ("Fark1  (Ocak farkı) "). The callers read the period
// number back from characters 5 and 6 of an item. A database error ends the list quietly: the
// items read so far are given.
QStringList FarkAylari(const Donem& donem);
// The period number of an item of FarkAylari (characters 5 and 6); 0 when they are no number.
int FarkAyiNo(const QString& oge);

// One item per bank of the institution (Sabit_BankaBilgileri), in BankaSiraNo order:
// "<BankaSiraNo> - <BankaAdi> <BankaSubesi>" (names trimmed).
QStringList Bankalar(const Donem& donem);
// The BankaSiraNo of a bank item: the number before its first "-"; 0 for an empty text, a text
// without "-" or one whose part is no number.
int BankaSiraNoAl(const QString& oge);

// The bank chosen in a bank list.
struct SeciliBanka {
  int bankaKodu = 0;           // BankaKodu of the institution's bank row
  QString subeKodu;            // BankaSubeKodu of the branch (BankaSubeleri, by its BankaSiraNo) when not empty, else of the row
  QString kurumHesapNo;        // BankaKurumHesapNo
  QString firmaKodu;           // BankaFirmaKodu
  QString bankaVeSube;         // BankaAdi, a blank and BankaSubesi
  QString subeEmailAdresi;     // BankaEmailAdresi of the branch
  qint32 subeSiraNo = 0;       // BankaSubeSiraNo of the row
  QString dosyaAdi;            // BankaDisketDosyaAdi of the bank (Bankalar)
  bool operator==(const SeciliBanka&) const = default;
};
// The institution's bank `bankaSiraNo` (1 or 2) with its bank and branch rows of the shared
// database; every member empty or 0 when the institution has no such bank. Database errors throw.
SeciliBanka BankaBilgileriniOku(const Donem& donem, int bankaSiraNo);

// One item per special deduction of the month whose kind is not blank, in number order: the
// number with two digits, "-" and the trimmed kind ("03-Kreş").
QStringList OzelKesintiler(const Donem& donem);
// The person's amount of special deduction `tur` (trimmed) in the period's month; 0 when there is
// none or the amount cannot be read.
Para OzelKesintiTutariBul(const Donem& donem, qint32 kisiNo, const QString& tur);

// The free-list captions that name a personnel column, in the order of their table.
QStringList KolonBasliklari();
// The person's value of the column named by a free-list caption in the period's month, as text:
// empty when the person has no row, the value is Null, or it reads "0" or empty after trimming.
// A caption that names no column ("Torba Derece" and the like, or any unknown text) gives an empty
// text. Database errors throw.
QString KolonDegeriBul(const Donem& donem, qint32 kisiNo, const QString& baslik);

}  // namespace genelmodule
