#include "common/Iban.h"

#include <algorithm>

namespace Iban {

namespace {
constexpr int kUzunluk = 26;
constexpr int kZiraatEftKodu = 10;
// A text this long is read as an IBAN wherever an account is made of it (the Ziraat file takes
// the branch and the account from its last 16 characters).
constexpr int kBankaHesabiSiniri = 16;

bool rakamMi(QChar c) { return c >= u'0' && c <= u'9'; }
bool harfMi(QChar c) { return c >= u'A' && c <= u'Z'; }
}  // namespace

QString Sadelestir(const QString& metin) {
  // A text already in its stored form (as nearly every stored account is) is given back as it is,
  // without a copy: the bank lists check every person's account.
  const auto sade = [](QChar c) {
    return c.unicode() < 0x80 ? c > u' ' && !(c >= u'a' && c <= u'z') : !c.isSpace() && c.toUpper() == c;
  };
  if (std::all_of(metin.cbegin(), metin.cend(), sade)) return metin;
  QString s;
  s.reserve(metin.size());
  for (QChar c : metin)
    if (!c.isSpace()) s += c.toUpper();
  return s;
}

namespace {
// "TR" and 24 digits.
bool ibanBiciminde(const QString& s) {
  if (s.size() != kUzunluk || !s.startsWith(QLatin1StringView("TR"))) return false;
  for (qsizetype i = 2; i < s.size(); ++i)
    if (!rakamMi(s[i])) return false;
  return true;
}
}  // namespace

std::optional<Numara> Numara::Coz(const QString& metin, QString* neden) {
  const QString n = Hatasi(metin);
  if (neden) *neden = n;
  if (!n.isEmpty()) return std::nullopt;
  return Numara(Sadelestir(metin));
}

QString SaklananBicim(const QString& hesap) {
  const QString s = Sadelestir(hesap);
  return ibanBiciminde(s) ? s : hesap.trimmed();
}

QString TRsizSaklananBicim(const QString& hesap) {
  const QString s = Sadelestir(hesap);
  if (!s.isEmpty() && std::all_of(s.cbegin(), s.cend(), rakamMi)) return QStringLiteral("TR") + s;
  return SaklananBicim(hesap);
}

bool SaklananBicimde(const QString& hesap) { return SaklananBicim(hesap) == hesap.trimmed(); }

QString Hatasi(const QString& metin) {
  const QString s = Sadelestir(metin);
  if (s.isEmpty()) return QStringLiteral("IBAN boş");
  if (!s.startsWith(QLatin1StringView("TR")))
    return QStringLiteral("IBAN \"TR\" ile başlamalı");
  for (qsizetype i = 2; i < s.size(); ++i)
    if (!rakamMi(s[i])) return QStringLiteral("IBAN'da \"TR\"den sonra yalnız rakam olmalı (\"%1\")").arg(s[i]);
  if (s.size() != kUzunluk)
    return QStringLiteral("IBAN %1 karakter olmalı (%2 karakter girildi)").arg(kUzunluk).arg(s.size());
  // ISO 13616: the first four characters moved to the end, letters as 10..35, the number mod 97.
  int kalan = 0;
  const QStringView v(s);
  for (const QStringView parca : {v.mid(4), v.left(4)})
    for (QChar c : parca) {
      if (rakamMi(c)) {
        kalan = (kalan * 10 + (c.unicode() - u'0')) % 97;
      } else if (harfMi(c)) {
        const int n = c.unicode() - u'A' + 10;
        kalan = (kalan * 100 + n) % 97;
      }
    }
  if (kalan != 1) return QStringLiteral("IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış)");
  // Character 10 follows the bank's code and is reserved: "0" in every Turkish IBAN.
  if (s[9] != u'0') return QStringLiteral("IBAN'ın 10. karakteri (banka kodundan sonraki) 0 olmalı");
  return {};
}

QString GirisHatasi(const QString& alanAdi, const QString& yeni, const QString& eski) {
  const QString s = Sadelestir(yeni);
  if (s.isEmpty() || s == Sadelestir(eski)) return {};
  const QString neden = Hatasi(s);
  return neden.isEmpty() ? QString() : QStringLiteral("%1: %2 (\"%3\")").arg(alanAdi.trimmed(), neden, yeni.trimmed());
}

QString HesapGirisHatasi(const QString& alanAdi, const QString& yeni, const QString& eski) {
  const QString s = Sadelestir(yeni);
  if (!s.startsWith(QLatin1StringView("TR")) && s.size() < kBankaHesabiSiniri) return {};
  return GirisHatasi(alanAdi, yeni, eski);
}

QString BankaKodu(const QString& iban) {
  const std::optional<Numara> n = Numara::Coz(iban);
  return n ? n->bankaKodu() : QString();
}

QString EftKodu(int bankaKodu) {
  if (bankaKodu <= 0) return {};
  return QString::number(bankaKodu == 1 ? kZiraatEftKodu : bankaKodu).rightJustified(5, u'0');
}

QString HesapHatasi(const QString& hesap, int bankaKodu) {
  const QString s = Sadelestir(hesap);
  if (s.isEmpty()) return {};
  if (!s.startsWith(QLatin1StringView("TR")) && s.size() < kBankaHesabiSiniri) return {};
  if (const QString neden = Hatasi(s); !neden.isEmpty()) return neden;
  // A valid IBAN: its bank code is characters 5 to 9, compared as a number (no text made unless
  // it differs).
  if (bankaKodu <= 0) return {};
  const int beklenen = bankaKodu == 1 ? kZiraatEftKodu : bankaKodu;
  if (QStringView(s).mid(4, 5).toInt() != beklenen)
    return QStringLiteral("IBAN başka bir bankanın (banka kodu %1, listenin bankası %2)").arg(BankaKodu(s), EftKodu(bankaKodu));
  return {};
}

}  // namespace Iban
