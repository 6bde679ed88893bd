#pragma once
// The one reader of the ratios the program keeps as texts "a/b": the garnishment limit of a month
// ("1/4"), the share of a garnishment file, a person's salary basis ("1/2"). A ratio is a share of
// a whole: two whole numbers of up to four digits around one "/", the numerator above 0 and not
// above the denominator (0 < a <= b); blanks around the numbers are allowed. Anything else ("3/2",
// "0/5", "-1/2", "1/2/3", "1/", "1/0,5") is no ratio: where it is typed it is refused with a
// message, and a stored one refuses the calculation that would use it, naming it.

#include <QString>
#include <QStringView>
#include <optional>

namespace mvx::common {

struct Oran {
  int pay = 1;
  int payda = 1;
  bool operator==(const Oran&) const = default;
};

std::optional<Oran> oranCoz(QStringView metin);
// "1/4".
QString oranMetni(const Oran& oran);

// The rule, to close a message about a ratio.
inline const QString kOranKurali =
    QStringLiteral("oran, pay sıfırdan büyük ve paydadan büyük olmayan iki tam sayı arasına \"/\" konularak yazılır");

// A person's salary basis (Per_Maas_Orani_Esas): an empty text or one without "/" is no ratio
// (the salary stays whole); a text with "/" must be a ratio. False for one that is not.
bool maasOraniEsasiGecerli(QStringView metin);
inline const QString kMaasOraniEsasiHatasi =
    QStringLiteral("Maaş oranı geçerli değil: %1 (örneğin 1/2).").arg(kOranKurali);

}  // namespace mvx::common
