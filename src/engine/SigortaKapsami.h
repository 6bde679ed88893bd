#pragma once
// Which law a civil servant's retirement insurance follows: Law 5434 (the retirement fund, its
// "kesenek" shares) or Law 5510 art. 4/1-c (SGK's old-age and health premiums). Law 5510 came into
// force on 01.10.2008; who was subject to Law 5434 before that date stays under its rules
// (5510 transitional art. 4), whoever entered the civil service on or after it is insured under
// art. 4/1-c. The personnel record says it twice: the box "01.10.2008 Sonrası Memuriyete Girdi"
// (Per_15102008Sonrasi) and the first entry into the civil service (Per_Ise_Ilk_Giris_Tarihi, or
// its older copy Per_Ilk_Giris_Tarih). The two must not disagree silently:
//   * an entry on or after 01.10.2008 with the box unticked can only be a mistake in one of them
//     (the first entry is the first: a re-entrant who was under Law 5434 has an earlier one), and
//     paying it would take the 5434 shares of a person the law insures under 5510: every run
//     refuses the person by name until the record is put right;
//   * the box ticked with an earlier entry may be right (service before 2008 that was not under
//     Law 5434, as a 4/B contract) and is only named where the record is saved.
// Only the civil servants' kinds (0, 4 and 8) pay by the box; the others follow their own rules.

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace Hesaplama {

// The day Law 5510 came into force.
inline QDate Sgk5510YururlukTarihi() { return QDate(2008, 10, 1); }

// The first entry into the civil service of a record: the first date that is valid.
inline QDate IlkGirisTarihi(const QDate& iseIlkGiris, const QDate& ilkGiris) {
  return iseIlkGiris.isValid() ? iseIlkGiris : ilkGiris;
}

// The disagreement of a person of kind `tur`: the refusal text (an entry on or after 01.10.2008
// with the box unticked); std::nullopt when none.
std::optional<QString> SigortaKapsamiCelismesi(qint32 perNo, int tur, bool sonrasi2008, const QDate& ilkGiris);
// The warning of a record saved with the box ticked and an entry before 01.10.2008; std::nullopt
// when none.
std::optional<QString> SigortaKapsamiUyarisi(int tur, bool sonrasi2008, const QDate& ilkGiris);
// Refuses the person (IsHatasi, routine `rutin`) when SigortaKapsamiCelismesi gives a text.
void SigortaKapsaminiDenetle(qint32 perNo, int tur, bool sonrasi2008, const QDate& ilkGiris, const QString& rutin);

}  // namespace Hesaplama
