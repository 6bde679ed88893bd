#pragma once
// The one setup of a box an account (an IBAN) is typed into, on every screen that has one: it
// takes the IBAN as it is printed, in groups of four with blanks between (Iban::kGirisUzunlugu
// characters at most), and is wide enough to show it so. What is stored is the IBAN's one form
// (Iban::SaklananBicim), by the writer of the account. A screen that builds its boxes from a list
// of columns knows a person's account columns by genelmodule::KisiHesabiSutunu.

class QLineEdit;

namespace IbanKutusu {

// Sets `kutu` up as an IBAN box (its length limit and width).
void Hazirla(QLineEdit* kutu);

}  // namespace IbanKutusu
