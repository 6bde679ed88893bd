#pragma once
// The rule of a person's extra-lesson hours, one for every way hours come in (the entry screen's
// list and day grid, the workbook import, the web export): a day holds at most kBirGununSaati hours
// over all kinds, the month at most what its days hold, and an hours value written as a text is a
// whole number of hours. A row that breaks it is refused with its reason before anything is
// stored.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "extralessons/EkDersKaydi.h"

namespace Module_EkDers {

// The breaches of the rule by one person's hours of period `k`: `gunler[d]` the hours of day d
// over all kinds (empty when the hours come as totals only), `toplam` the hours of the month over
// all kinds. One line each ("05.01 günü 30 saat", "ay toplamı 800 saat"), empty when they hold.
QStringList SaatKuraliIhlalleri(const EkDersDonemBilgisi& k, const std::vector<qint64>& gunler, qint64 toplam);
// The refusal for them: "<kim>: bir günde en çok 24, bu dönemde en çok 744 saat ek ders olabilir
// (05.01 günü 30 saat)."
QString SaatKuraliMesaji(const QString& kim, const EkDersDonemBilgisi& k, const QStringList& ihlaller);

// Above the hard bound of the days stands the bound of the law's weekly ceilings: no kind of
// extra lesson goes beyond kHaftalikSaatSiniri hours a week (a master instructor's ceiling, the
// widest), so a month holding more than that over its days (177 hours in a 31-day period) is a
// paste of daily totals or a typing error far likelier than a month's lessons. It is stored only
// when the officer says so, asked naming the person, on every way hours come in.
inline constexpr int kHaftalikSaatSiniri = 40;
// The hours period `k` holds at kHaftalikSaatSiniri a week (whole hours, rounded down).
qint64 HaftalikSinirSaati(const EkDersDonemBilgisi& k);
qint64 HaftalikSinirSaati(int gunSayisi);
// Whether a person's hours of the period (over all kinds entered) go beyond that.
inline bool HaftalikSiniriAsiyor(const EkDersDonemBilgisi& k, qint64 toplam) { return toplam > HaftalikSinirSaati(k); }
// The line naming a person above it: "AYŞE DOĞ: 744 saat".
QString HaftalikSinirSatiri(const QString& kim, qint64 toplam);
// The question before storing the persons `satirlar` names (HaftalikSinirSatiri each): "Haftada
// en çok 40 saat ek ders olabilir; bu dönemde (31 gün) en çok 177 saat. Şu kişilerin saatleri
// bunu aşıyor: ... Saatler doğru mu? Yine de kaydedilsin mi?"
QString HaftalikSinirSorusu(const EkDersDonemBilgisi& k, const QStringList& satirlar);
// The same of a period of `gunSayisi` days ("bu dönemde" left out when the periods differ: 0).
QString HaftalikSinirSorusu(int gunSayisi, const QStringList& satirlar);

// A person's hours by kind and day (kinds in the set-up's order, as EkDersTuru::GunSaatleri),
// `haric` a kind left out (-1 none): the breaches as above, the totals taken from the days (a
// negative day is judged by GunSaatleriniYargila, not here).
QStringList GunSaatleriIhlalleri(const EkDersDonemBilgisi& k, int haric = -1);

// The one judgement of a person's hours on every way they come in: hours no lesson can have (a
// negative number of hours, hours of a weekday outside Monday 1 .. Sunday 7), the breaches of the
// rule, the hours of the month over all kinds (as they are written: the sum of the days), and
// whether they go beyond the weekly bound. Hours judged so are stored only when `saklanabilir`:
// the rule holds, and the weekly bound holds or the officer said yes to exactly these hours
// (`onaylanan`, the total he was asked about; -1 not asked).
struct SaatYargisi {
  QStringList eksiler;           // "03.02 günü -5 saat", "Salı -5 saat"
  QStringList bilinmeyenGunler;  // "haftanın 9. günü 5 saat"
  // Stored values that are no number of hours, or that the payer cannot take as they stand:
  QStringList okunamayanlar;     // "03.03 GÜNDÜZ: 3000000000 en çok 9999 olabilir"
  QStringList donemDisiGunler;   // "31.02.2026 GÜNDÜZ 5 saat" (a day the period does not have)
  QStringList tutmayanlar;       // "GÜNDÜZ: günler 15 saat, toplam 10 saat"
  QStringList ihlaller;
  std::vector<std::size_t> asanGunler;  // (SaatleriYargila) the days above a day's hours, by index
  qint64 toplam = 0;
  bool haftalikAsiyor = false;
  bool kuralTutuyor() const {
    return eksiler.isEmpty() && bilinmeyenGunler.isEmpty() && okunamayanlar.isEmpty() && donemDisiGunler.isEmpty() &&
           tutmayanlar.isEmpty() && ihlaller.isEmpty();
  }
  bool saklanabilir(qint64 onaylanan) const { return kuralTutuyor() && (!haftalikAsiyor || onaylanan == toplam); }
};
// `gunler[d]` the hours of day d of k.Gunler over all kinds (empty when the hours come as totals
// only), `toplam` the hours of the period that are stored.
SaatYargisi SaatleriYargila(const EkDersDonemBilgisi& k, const std::vector<qint64>& gunler, qint64 toplam);
// The same of the day hours `k` holds by kind (as GunSaatleriIhlalleri).
SaatYargisi GunSaatleriniYargila(const EkDersDonemBilgisi& k, int haric = -1);
// Why hours judged `y` are not stored ("<kim>: saat eksi olamaz (...).", "<kim>: haftalık programda
// bilinmeyen gün var (...).", SaatKuraliMesaji, or the weekly bound's refusal when the officer did
// not say yes to them); empty when they may be.
QString SaatRetMetni(const QString& kim, const EkDersDonemBilgisi& k, const SaatYargisi& y, qint64 onaylanan);
// A person's stored rows of a result month as whatever pays reads them (KayitliSaatleriOku): his
// day rows by kind (the set-up's order) and day (k.Gunler's order), and what of them could not be
// taken as they stand: a value that is no number of hours, a day the period does not have.
struct KayitliSaatler {
  std::vector<std::vector<qint64>> gunler;  // empty: no day row of a kind of the month
  bool gunlukVar = false;                   // he has day rows of a kind of the month
  QStringList okunamayanlar;                // "03.03 GÜNDÜZ: 3000000000 en çok 9999 olabilir"
  QStringList donemDisiGunler;              // "31.03.2026 GÜNDÜZ 5 saat"
};
// The one judgement of hours about to be paid: the kinds' totals `k` holds (SaatToplami) against
// the person's stored rows `s`, `haric` the kind whose hours the program works out (-1 none). None
// may be negative, a stored value must be one, every day row must be a day of the period, a kind
// with day rows is paid the sum of its days (a person with day rows has each kind's total from
// them), and the days and the month hold what the rule allows. The weekly bound is not judged
// here: it was asked about when the hours were stored, and nobody is there to ask at a payment.
SaatYargisi OdenecekSaatleriYargila(const EkDersDonemBilgisi& k, const KayitliSaatler& s, int haric = -1);

// "<kim>: haftada 40 saati aşan saatler onaylanmadı, kaydedilmedi."
QString HaftalikSinirRetMetni(const QString& kim);

// The weekly programme holds a person's hours by weekday: over all kinds, a weekday holds at most
// kBirGununSaati hours as any day does. `gunler` Monday .. Sunday; one line per weekday above it
// ("Pazartesi 30 saat"), empty when they hold.
QStringList HaftaGunuIhlalleri(const std::array<qint64, 7>& gunler);
// "<kim>: bir günde en çok 24 saat ek ders olabilir (Pazartesi 30 saat)."
QString HaftaGunuMesaji(const QString& kim, const QStringList& ihlaller);

// An hours value written as a text: a whole number of hours (blanks around it, "." or "," as the
// decimal mark with zeros only after it); otherwise nothing and why ("boş", "sayı değil", "tam saat
// değil").
struct SaatMetni {
  std::optional<qint64> saat;
  QString red;
};
SaatMetni SaatMetniOku(const QString& metin);

}  // namespace Module_EkDers
