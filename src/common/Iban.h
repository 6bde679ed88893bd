#pragma once
// The one IBAN check of the program: every entry and import of a person's IBAN and every bank
// list and bank file pass through it.
//
// A Turkish IBAN is "TR", two check digits and 22 digits (26 characters); the check digits are
// those of ISO 13616 (the account part followed by the country letters as numbers and the check
// digits gives 1 when divided by 97). Characters 5 to 9 are the 5-digit EFT code of the bank that
// keeps the account, character 10 is reserved and always "0".
//
// An IBAN has one form wherever it is kept, listed or written: "TR" and 24 digits, whatever was
// typed ("tr05 0001 0001 2300 ..." is kept "TR050001000123..."). Every writer of an account (a
// person's, the institution's, a garnishment creditor's, an enforcement office's, a union's, a
// private-pension company's, a cash voucher's) stores `SaklananBicim` of the text; the databases
// refuse any other form of an IBAN in those columns (the triggers of `genelmodule::IbanSutunlari`),
// so a writer that skipped it fails loudly, and their checks bring older values to that form.
//
//   const std::optional<Iban::Numara> n = Iban::Numara::Coz(metin, &neden);  // TR + 24 digits
//   const QString neden = Iban::Hatasi(metin);          // empty: a valid TR IBAN
//   const QString hesap = Iban::HesapHatasi(metin, banka.bankaKodu);  // empty: usable at that bank

#include <QString>
#include <optional>

namespace Iban {

// The longest text a box an IBAN is typed into takes: the longest IBAN there is (34 characters) in
// its printed groups of four, so that a Turkish IBAN typed or pasted as it is printed ("TR05 0001
// 0001 2300 0000 1111 11", 32 characters) is taken whole and stored in its one form. Every such box
// and grid column has this limit (common/ekran/IbanKutusu.h); the check of the text is Hatasi's.
inline constexpr int kGirisUzunlugu = 34 + 8;

// A valid Turkish IBAN, held in its one form ("TR" and 24 digits).
class Numara {
 public:
  // The IBAN a typed or imported text is, blanks and letter case aside; nothing (and the reason,
  // in Turkish, in `neden`) when the text is no valid Turkish IBAN.
  static std::optional<Numara> Coz(const QString& metin, QString* neden = nullptr);

  const QString& metin() const { return metin_; }
  // The 5-digit EFT code of the bank that keeps the account (characters 5 to 9).
  QString bankaKodu() const { return metin_.mid(4, 5); }
  friend bool operator==(const Numara&, const Numara&) = default;

 private:
  explicit Numara(QString metin) : metin_(std::move(metin)) {}
  QString metin_;
};

// The one stored form of an account text: a text that is "TR" and 24 digits once blanks and
// letter case are set aside is kept so ("tr05 0001 ..." -> "TR050001..."), whether or not its
// check digits hold; any other text (an older bank account number, nothing) is kept trimmed.
QString SaklananBicim(const QString& hesap);
// The same for a text typed after a "TR" the screen shows apart (the garnishment entry's IBAN
// column), as such columns kept an IBAN before: digits alone (blanks aside) get the "TR" in front
// ("0500 0100 ..." -> "TR05000100..."); any other text is SaklananBicim of it.
QString TRsizSaklananBicim(const QString& hesap);
// True when the text is in its stored form (SaklananBicim(hesap) == hesap, trimming aside).
bool SaklananBicimde(const QString& hesap);

// The text as an IBAN is stored: blanks removed, letters upper-cased ("tr12 0001 ..." ->
// "TR120001...").
QString Sadelestir(const QString& metin);

// Why the text is not a valid Turkish IBAN, in Turkish ("IBAN \"TR\" ile başlamalı", "IBAN 26
// karakter olmalı (22 karakter girildi)", "IBAN'ın kontrol basamakları tutmuyor" ...); empty when it
// is one. Blanks and letter case do not count. An empty text is not an IBAN.
// The reserved character 10 must be "0".
QString Hatasi(const QString& metin);

// Why a typed or imported account text is refused, with the field's caption in front ("Banka No
// (IBAN) 1: IBAN 26 karakter olmalı (24 karakter girildi)"); empty when it is taken: an empty text,
// a text that is the stored one (`eski`, blanks and letter case aside: an older account number
// stays until it is changed), or a valid IBAN (Hatasi).
QString GirisHatasi(const QString& alanAdi, const QString& yeni, const QString& eski = {});

// The same for a field that keeps either an IBAN or the bank's own account number (the
// institution's account at its bank, a union's account): a typed text of fewer than 16 characters
// that does not begin with "TR" is such an account number and is taken; anything else is taken
// only as a valid IBAN (the same reasons and wording as GirisHatasi).
QString HesapGirisHatasi(const QString& alanAdi, const QString& yeni, const QString& eski = {});

// The 5-digit EFT code of a valid IBAN (its characters 5 to 9); empty for an invalid one.
QString BankaKodu(const QString& iban);

// The EFT code of a bank of the bank definitions, in 5 digits: the Ziraat bank, kept under code 1
// as the bank files need it, is "00010"; every other bank is kept under its EFT code ("00012").
// Empty for a bank without a code (0 or less).
QString EftKodu(int bankaKodu);

// Why an account text cannot be paid at the bank of code `bankaKodu` (the bank definitions' code);
// empty when it can, and for an empty text (the lists name an empty account apart):
//   * a text of fewer than 16 characters that does not begin with "TR" is the bank's own account
//     number, as the older records keep it: it is not an IBAN and is taken as it is;
//   * anything else must be a valid IBAN (Hatasi) of that bank: "IBAN başka bir bankanın (banka
//     kodu 00012)". A bank without a code checks the IBAN alone.
QString HesapHatasi(const QString& hesap, int bankaKodu);

}  // namespace Iban
