#pragma once
// The bank definitions as every part of the program reads them: the banks (Bankalar) and their
// branches (BankaSubeleri) shared by all institutions in SABIT.MDB, and the institution's own two
// paying banks (Sabit_BankaBilgileri) in the payroll database of its year.
//
// Texts are trimmed and Null reads as an empty text, numbers Null as 0. Database errors throw
// (mvx::db::DbError).

#include <QList>
#include <QString>
#include <optional>

#include "platform/db/Database.h"

namespace Banka {

// The banks whose files, sheets and lists differ from the others, by their code in the bank
// definitions: the EFT codes of the shipped bank list, the Ziraat bank under 1. A bank is told by
// its code alone, never by its name or its branch's name (a Ziraat branch may be called
// "HALKALI").
inline constexpr int kZiraatBankaKodu = 1;
inline constexpr int kHalkBankaKodu = 12;
inline constexpr int kVakifBankaKodu = 15;
inline constexpr int kTebBankaKodu = 32;
inline constexpr int kAkbankKodu = 46;
inline constexpr int kGarantiBankaKodu = 62;
inline constexpr int kYapiKrediBankaKodu = 67;

// A bank of Bankalar.
struct BankaKaydi {
  int kodu = 0;        // BankaKodu; 1 is the Ziraat bank
  QString adi;         // BankaAdi
  QString dosyaAdi;    // BankaDisketDosyaAdi: the name of the file the bank takes
  bool operator==(const BankaKaydi&) const = default;
};

// A branch of BankaSubeleri.
struct SubeKaydi {
  qint32 siraNo = 0;           // BankaSiraNo: the branch's own number, the key
  int bankaKodu = 0;           // BankaKodu of its bank
  QString bankaAdi;            // the bank's name as copied when the bank was picked
  QString subesi;              // BankaSubesi: the branch's name
  QString subeKodu;            // BankaSubeKodu
  QString saymanlikSubeKodu;   // BankaSaymanlikSubeKodu
  QString emailAdresi;         // BankaEmailAdresi
  bool operator==(const SubeKaydi&) const = default;
};

// One of the institution's two banks (Sabit_BankaBilgileri).
struct KurumBankasi {
  int siraNo = 0;          // BankaSiraNo: 1 or 2, the key
  int bankaKodu = 0;       // BankaKodu, copied from the branch
  qint32 subeSiraNo = 0;   // BankaSubeSiraNo: the branch's BankaSiraNo
  QString bankaAdi;        // copies taken when the branch was picked
  QString subesi;
  QString subeKodu;
  QString kurumHesapNo;    // BankaKurumHesapNo: the institution's account at the bank
  QString firmaKodu;       // BankaFirmaKodu
  bool operator==(const KurumBankasi&) const = default;
};

// The banks in code order.
QList<BankaKaydi> BankalariOku(const mvx::db::Database& sabitDb);
std::optional<BankaKaydi> BankaOku(const mvx::db::Database& sabitDb, int kodu);

// The branches by bank code, then branch number.
QList<SubeKaydi> SubeleriOku(const mvx::db::Database& sabitDb);
std::optional<SubeKaydi> SubeOku(const mvx::db::Database& sabitDb, qint32 siraNo);

// The institution's banks in BankaSiraNo order.
QList<KurumBankasi> KurumBankalariniOku(const mvx::db::Database& bordroDb);
std::optional<KurumBankasi> KurumBankasiOku(const mvx::db::Database& bordroDb, int siraNo);

}  // namespace Banka
