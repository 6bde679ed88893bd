#pragma once
// What the program keeps for each institution in the program folder: the institution's folder
// (named by its number, holding its year folders and payroll databases) and the files whose names
// are a prefix, the institution's number and an extension ("DNO3.dat", "NKFS3.INI").
//
// This is the one list of them: every writer takes the name of such a file from here, and
// cancelling an institution and renumbering the later ones move what this list finds. Names are
// matched without regard to letter case, as the program folder may hold them in any case.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace KurumDosyalari {

// One kind of per-institution file: prefix + number + extension.
struct Tur {
  const char* onEk;
  const char* uzanti;  // with the dot
};

// Settings files other parts of the program keep per institution.
inline constexpr Tur kSevk{"Sevk", ".ini"};
inline constexpr Tur kSskKurum{"SskKurum", ".ini"};
inline constexpr Tur kSsklst{"Ssklst", ".ini"};
// The SGK premium list's employer data.
inline constexpr Tur kSgkLst{"SGKLST", ".INI"};
// The missing-day form's reason for notifying.
inline constexpr Tur kSskbform{"Sskbform", ".INI"};
// The SGK declaration screen's settings and employer data.
inline constexpr Tur kSgkXmlBilgileri{"SGK_XML_BILGILERI_", ".INI"};
// The civil servants' retirement-contribution file's settings.
inline constexpr Tur kEmekliDosya{"EMEKLIDOSYA", ".INI"};
// The other-expenses voucher's kept values.
inline constexpr Tur kDigerMasraflar{"DNO", ".dat"};
// The accounting-office voucher's kept values.
inline constexpr Tur kSaymanlikIslemFisi{"SIF", ".dat"};
// The cash vouchers' signatories.
inline constexpr Tur kNakitFisiImzalari{"NKFS", ".INI"};
// The folder the bank transfer file was last copied to.
inline constexpr Tur kBankaDosyaKlasoru{"BANKADOSYA", ".INI"};

// Every kind, in the order above.
const std::vector<Tur>& Turler();

// The name a writer gives the file of institution `no` ("DNO3.dat").
QString Ad(const Tur& tur, int no);
// Its path in the program folder.
QString Yol(const QString& programYolu, const Tur& tur, int no);

// The institution's folder name ("3") and path in the program folder.
QString KlasorAdi(int no);
QString Klasor(const QString& programYolu, int no);

// The kind and institution number of a file name of the program folder ("dno12.DAT": kDigerMasraflar
// and 12), letter case ignored; std::nullopt for a name that is no per-institution file.
struct Eslesme {
  Tur tur;
  int no = 0;
};
std::optional<Eslesme> Coz(const QString& dosyaAdi);

// The names, as they are in the folder, of the per-institution files of institution `no` (every
// letter-case variant of each).
QStringList Dosyalar(const QString& programYolu, int no);

// The name a file of the folder takes when its institution becomes `yeniNo`: only the number
// changes, the prefix and extension keep their letter case ("dno6.dat" -> "dno5.dat"). An empty
// text for a name that is no per-institution file.
QString YeniAd(const QString& dosyaAdi, int yeniNo);

}  // namespace KurumDosyalari
