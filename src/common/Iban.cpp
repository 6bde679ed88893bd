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

namespace {

bool trIleBaslar(const QString& s) { return s.size() >= 2 && s[0] == u'T' && s[1] == u'R'; }

// Whether the check digits of `s` hold, when it is "TR" and 24 digits (1 or 0); -1 when it is not.
// ISO 13616: the first four characters moved to the end, letters as 10..35 ("TR" is 29 27), the
// number mod 97 must be 1. The digits are gathered into one whole number sixteen at a time
// (97 * 10^16 and sixteen more digits stay below 2^64), so it is divided twice, not once per digit,
// and the form and the check digits are seen in one pass: the bank lists check every account.
int kontrolTutar(const QString& s) {
  if (s.size() != kUzunluk || !trIleBaslar(s)) return -1;
  const QChar* p = s.constData();
  quint64 sayi = 0;
  const auto ekle = [&](int ilk, int son) {
    for (int i = ilk; i < son; ++i) {
      const unsigned rakam = unsigned(p[i].unicode()) - u'0';
      if (rakam > 9) return false;
      sayi = sayi * 10 + rakam;
    }
    return true;
  };
  if (!ekle(4, 20)) return -1;
  sayi %= 97;
  if (!ekle(20, kUzunluk)) return -1;
  sayi = sayi * 10000 + 2927;
  if (!ekle(2, 4)) return -1;
  return sayi % 97 == 1 ? 1 : 0;
}

// Why `s`, already as Sadelestir gives it, is not a valid Turkish IBAN; empty when it is one.
// `tutar` is kontrolTutar(s). No text is made unless it is refused.
QString sadeHatasi(const QString& s, int tutar) {
  if (s.isEmpty()) return QStringLiteral("IBAN boş");
  if (!trIleBaslar(s)) return QStringLiteral("IBAN \"TR\" ile başlamalı");
  if (tutar < 0) {
    for (qsizetype i = 2; i < s.size(); ++i)
      if (!rakamMi(s[i])) return QStringLiteral("IBAN'da \"TR\"den sonra yalnız rakam olmalı (\"%1\")").arg(s[i]);
    return QStringLiteral("IBAN %1 karakter olmalı (%2 karakter girildi)").arg(kUzunluk).arg(s.size());
  }
  if (tutar == 0) return QStringLiteral("IBAN'ın kontrol basamakları tutmuyor (yanlış yazılmış)");
  // Character 10 follows the bank's code and is reserved: "0" in every Turkish IBAN.
  if (s[9] != u'0') return QStringLiteral("IBAN'ın 10. karakteri (banka kodundan sonraki) 0 olmalı");
  return {};
}

}  // namespace

QString Hatasi(const QString& metin) {
  const QString s = Sadelestir(metin);
  return sadeHatasi(s, kontrolTutar(s));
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
  // An account kept in its one form (as every stored IBAN is) is its own simple form: it is
  // checked as it is, in one pass.
  int tutar = kontrolTutar(hesap);
  const QString s = tutar >= 0 ? hesap : Sadelestir(hesap);
  if (s.isEmpty()) return {};
  if (!trIleBaslar(s) && s.size() < kBankaHesabiSiniri) return {};
  if (tutar < 0) tutar = kontrolTutar(s);
  if (QString neden = sadeHatasi(s, tutar); !neden.isEmpty()) return neden;
  // A valid IBAN: its bank code is characters 5 to 9 (digits, as checked), compared as a number
  // (no text made unless it differs).
  if (bankaKodu <= 0) return {};
  const int beklenen = bankaKodu == 1 ? kZiraatEftKodu : bankaKodu;
  int kod = 0;
  for (int i = 4; i < 9; ++i) kod = kod * 10 + (s[i].unicode() - u'0');
  if (kod != beklenen)
    return QStringLiteral("IBAN başka bir bankanın (banka kodu %1, listenin bankası %2)").arg(BankaKodu(s), EftKodu(bankaKodu));
  return {};
}

}  // namespace Iban
