#pragma once
// The bank transfer file: its records rendered from the bank's layout (DisketFormati.h), the paid
// persons and the values of the run, written as a work file of the program's temporary folder and
// copied to the folder the user chose.
//
//   Banka::DisketIstegi istek{desen, degerler, Banka::DisketKisileri(vspBilgi), banka, ay, kurumAdi};
//   const auto is = Banka::DisketHazirla(istek, Kabuk::GeciciKlasor(), kurumNo);   // nullopt: Halk
//   const QString kopya = Banka::DisketKopyala(is->dosya, klasor, kurumNo, banka.dosyaAdi, programYolu);
//
// File: one line per record, each ended by CR LF, in Windows-1254; first institution record, second
// institution record, the person records in list order, result record.
//
// Every failure throws IsHatasi with a Turkish message and nothing is written: a bank without a
// layout, a bank without a file name or with one that is no plain file name, an amount or a count
// wider than its field (the message names the person and the field: such values are never cut), a
// character Windows-1254 cannot hold (naming the person), an account that is no valid IBAN of the
// chosen bank (Iban::HesapHatasi, naming the persons: no account is made of it), a file that cannot
// be written or copied.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "bank/DisketFormati.h"
#include "engine/SecimListeleri.h"
#include "platform/money/Para.h"

namespace mvx::grid {
class Sheet;
}

namespace Banka {

// One paid person as the bank-list grid vspBilgi holds him (its column in brackets).
struct DisketKisisi {
  QString adiSoyadi;      // name as listed (2)
  QString tcKimlikNo;     // identity number (3)
  QString hesapNo;        // account at the chosen bank (5)
  Para odenecek;          // amount to pay (12)
  QString adi;            // first name (13)
  QString soyadi;         // surname (14)
  QString emekliSicilNo;  // retirement registry number (16)
  QString kurumSicilNo;   // institution registry number (17)
};
// The rows of a bank-list grid of 18 columns, in row order; texts trimmed, the amount read
// through the currency reader.
QList<DisketKisisi> DisketKisileri(const mvx::grid::Sheet& vspBilgi);

// The values of one run, as the pre-information dialog collects them, by field number (1..15;
// index 0 is unused): institution values of the first and of the second institution record,
// general values, result values.
struct DisketDegerleri {
  std::array<QString, 16> kurum1, kurum2, genel, sonuc;
  bool operator==(const DisketDegerleri&) const = default;
};

struct DisketIstegi {
  std::optional<DisketDeseni> desen;  // the bank's layout; none: the run is refused
  DisketDegerleri degerler;
  QList<DisketKisisi> kisiler;
  genelmodule::SeciliBanka banka;     // the chosen bank of the institution
  int ay = 0;                         // the working month index (P11)
  QString kurumAdi;                   // the institution's name (the Ziraat first record)
  // The Ziraat payroll number, written as ten digits over characters 16 to 25 of the first record
  // (the bank e-mail form numbers the files it sends); none: the record is left as rendered.
  std::optional<qint64> bordroNo;
};

// Refusal texts.
inline const QString kDesenYok = QStringLiteral("Bu banka için dosya formatı tanımlanmamış.");
inline const QString kDosyaAdiYok = QStringLiteral("Lütfen bankanın oluşacak dosya adını giriniz...");
inline const QString kKlasorYok = QStringLiteral("Lütfen Dosyanın Oluşacağı Yeri Giriniz.");

// True for the Ziraat bank (code 1).
bool ZiraatMi(const genelmodule::SeciliBanka& banka);
// True for Halk Bankası (code 12). It gets no text file.
bool HalkMi(const genelmodule::SeciliBanka& banka);
// True for a plain file name: letters, digits, ".", "_" and "-" only, not "." or "..".
bool DuzDosyaAdiMi(const QString& ad);

// The records of the file, in file order, without line ends; the Ziraat changes made (code 1: the
// first record gets one blank and the institution's name 100 characters before its end, and the
// payroll number when one is given). Throws IsHatasi (no layout, a value wider than its field).
QStringList DisketSatirlari(const DisketIstegi& istek);
// The total of the file: the amounts to pay as the file writes them (S3).
Para DisketToplami(const DisketIstegi& istek);

struct DisketSonucu {
  QString dosya;       // the work file
  Para toplam;         // the file's total
  int satirSayisi = 0;
};
// Writes the work file under `geciciKlasor`/<branch number>/ (made when missing, readable by the
// owner only): "<institution><file name>", for the Ziraat bank "<A>001.txt", A being the last 11
// characters of eleven "0" and the institution's account at the bank. std::nullopt for Halk
// Bankası (its file is the spreadsheet of its list): nothing is written. Throws IsHatasi.
std::optional<DisketSonucu> DisketHazirla(const DisketIstegi& istek, const QString& geciciKlasor, int kurumNo);

// Copies the work file to `klasor` as "<institution><file name>" (only that file is replaced, at
// once) and remembers the folder in the user's own settings for the institution of identity
// `kurumKimligi` (BankaDosyaKlasoruYaz). Returns the copy's path. Throws IsHatasi: an empty folder (kKlasorYok), a folder that does not exist ("Seçilen
// klasör bulunamadı: ..."), a file name missing or not plain, a copy that failed.
QString DisketKopyala(const QString& calismaDosyasi, const QString& klasor, int kurumNo, const QString& kurumKimligi,
                      const QString& dosyaAdi, const QString& programYolu);

// The folder the user last used for the institution's bank file of this program folder, kept in
// his own settings (a BANKADOSYA<institution>.INI of the shared folder is another user's file and
// is not read); without one, the user's documents folder, or his home folder when there is no
// documents folder (a fresh machine). Kept by the institution's identity (Okullar.OkulKimligi),
// never by its number: after a cancellation the institution that takes the number is not offered
// the folder of another's bank file, and the institution keeps its own. A folder remembered by
// number before identities were kept is not read (whose it is cannot be told); an empty identity
// remembers nothing.
QString BankaDosyaKlasoru(const QString& programYolu, const QString& kurumKimligi);
// Remembers that folder in the user's settings. Throws IsHatasi when they cannot be written.
void BankaDosyaKlasoruYaz(const QString& programYolu, const QString& kurumKimligi, const QString& klasor);

}  // namespace Banka
