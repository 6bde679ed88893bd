/*
 * Builds, edits, counts and stores a school-year calendar held as one flat array of 372 marks,
 * addressed by month row and day through konum. The constructor locks the days a month lacks with
 * 'X' and later writes leave those cells alone, so array and stored text share the same positions.
 * olustur lays down the weekends first and the holidays over them, and tusUygula then changes
 * single days. tatilMetni and TatilMetnindenOku turn the marks into text and back for TakvimKaydet
 * and TakvimOku.
 */
#include "shell/kayit/CalismaTakvimi.h"

#include <algorithm>

#include "platform/db/UnitOfWork.h"

namespace Tanimlar {

namespace {

bool haftaSonuIsareti(QChar c) { return c == kCumartesi || c == kPazar; }

// The marks that toplam counts and TatilMetnindenOku accepts; 'X', '0' and other characters fail
// the test.
bool sayilanIsaret(QChar c) {
  return c == kCumartesi || c == kPazar || c == kTatil || c == kYarimGunTatil || c == kIdariTatil ||
         c == kSomestirTatili;
}

// The feasts of the official calendar (Diyanet, as the government observed them): Ramazan
// Bayramı lasts three days, Kurban Bayramı four; the eve is a half day. The eve of Kurban Bayramı
// 2013 was declared an administrative holiday as a whole.
QList<DiniBayram> bayramlariKur() {
  struct Satir {
    int yil, ay, gun, gunSayisi;
    char16_t arife;
  };
  static constexpr Satir kBayramlar[] = {
      {2012, 10, 25, 4, u'Y'},  // Kurban
      {2013, 8, 8, 3, u'Y'},    {2013, 10, 15, 4, u'I'},
      {2014, 7, 28, 3, u'Y'},   {2014, 10, 4, 4, u'Y'},
      {2015, 7, 17, 3, u'Y'},   {2015, 9, 24, 4, u'Y'},
      {2016, 7, 5, 3, u'Y'},    {2016, 9, 12, 4, u'Y'},
      {2017, 6, 25, 3, u'Y'},   {2017, 9, 1, 4, u'Y'},
      {2018, 6, 15, 3, u'Y'},   {2018, 8, 21, 4, u'Y'},
      {2019, 6, 4, 3, u'Y'},    {2019, 8, 11, 4, u'Y'},
      {2020, 5, 24, 3, u'Y'},   {2020, 7, 31, 4, u'Y'},
      {2021, 5, 13, 3, u'Y'},   {2021, 7, 20, 4, u'Y'},
      {2022, 5, 2, 3, u'Y'},    {2022, 7, 9, 4, u'Y'},
      {2023, 4, 21, 3, u'Y'},   {2023, 6, 28, 4, u'Y'},
      {2024, 4, 10, 3, u'Y'},   {2024, 6, 16, 4, u'Y'},
      {2025, 3, 30, 3, u'Y'},   {2025, 6, 6, 4, u'Y'},
      {2026, 3, 20, 3, u'Y'},   {2026, 5, 27, 4, u'Y'},
  };
  QList<DiniBayram> l;
  for (const Satir& s : kBayramlar) {
    const QDate ilk(s.yil, s.ay, s.gun);
    // The eve is derived from the first feast day, which also works across a month's edge: 1
    // September 2017 gives 31 August.
    l.append({ilk.addDays(-1), QChar(s.arife), ilk, s.gunSayisi});
  }
  return l;
}

// Both bounds are the first years of school years, so 2025 covers the feasts up to May 2026. They
// have to be moved along with the table above.
constexpr int kIlkBilinenDersYili = 2012;
constexpr int kSonBilinenDersYili = 2025;

// Indexed by month row minus one, hence September first.
constexpr const char* kAyAdlari[kTakvimAySayisi] = {"Eylül", "Ekim",  "Kasım",   "Aralık",
                                                    "Ocak",  "Şubat", "Mart",    "Nisan",
                                                    "Mayıs", "Haziran", "Temmuz", "Ağustos"};

}  // namespace

// Saturday, Sunday and 'T' share one group, while each other mark has its own. degistir compares
// groups to decide whether a key clears a cell. The null QChar of a plain day falls to the
// default.
IsaretRengi RenkGrubu(QChar isaret) {
  switch (isaret.unicode()) {
    case u'C':
    case u'P':
    case u'T':
      return IsaretRengi::Kirmizi;
    case u'Y':
      return IsaretRengi::Mavi;
    case u'I':
      return IsaretRengi::Yesil;
    case u'S':
      return IsaretRengi::Eflatun;
    case u'X':
      return IsaretRengi::Kilitli;
    default:
      return IsaretRengi::Beyaz;
  }
}

// A year text that is not a number counts as 0, so the result is "-1-0" or "0-1" rather than an
// error.
QString DersYili(const QString& calismaYili, int aktifAy) {
  const int yil = calismaYili.trimmed().toInt();
  const int ilk = aktifAy < 9 ? yil - 1 : yil;
  return QStringLiteral("%1-%2").arg(ilk).arg(ilk + 1);
}

std::optional<TakvimTusu> TakvimTusuBul(int qtKey, const QString& metin) {
  switch (qtKey) {
    case Qt::Key_Space: return TakvimTusu::Sil;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TakvimTusu::Tatil;
    case Qt::Key_F7: return TakvimTusu::YarimGun;
    case Qt::Key_F8: return TakvimTusu::Idari;
    case Qt::Key_F9: return TakvimTusu::Somestir;
    case Qt::Key_B: return TakvimTusu::Bosalt;
    case Qt::Key_C: return TakvimTusu::Cumartesi;
    case Qt::Key_P: return TakvimTusu::Pazar;
    default: break;
  }
  // The typed character decides from here on, so that all four forms of the Turkish i reach the
  // same action. Keys that type nothing, or more than one character, have none.
  if (metin.size() != 1) return std::nullopt;
  switch (metin.at(0).unicode()) {
    case u'T':
    case u't': return TakvimTusu::Tatil;
    case u'Y':
    case u'y': return TakvimTusu::YarimGun;
    case u'I':
    case u'i':
    case u'ı':
    case u'İ': return TakvimTusu::Idari;
    case u'S':
    case u's': return TakvimTusu::Somestir;
    default: return std::nullopt;
  }
}

const QList<DiniBayram>& DiniBayramlar() {
  // Built at the first call and kept for the rest of the run, so callers may hold on to the
  // reference.
  static const QList<DiniBayram> bayramlar = bayramlariKur();
  return bayramlar;
}

bool DiniBayramlarBiliniyor(int ilkYil) {
  return ilkYil >= kIlkBilinenDersYili && ilkYil <= kSonBilinenDersYili;
}

// ---- CalismaTakvimi ------------------------------------------------------------------------------

CalismaTakvimi::CalismaTakvimi(int ilkYil) : ilkYil_(ilkYil) {
  // tarih takes the year from ilkYil_, which therefore has to be set before this loop. Row 6, day
  // 29 is a plain day for 2023, since February 2024 has 29 days, but 'X' for 2022.
  for (int satir = 1; satir <= kTakvimAySayisi; ++satir)
    for (int gun = 1; gun <= kTakvimGunSayisi; ++gun)
      isaret_[konum(satir, gun)] = tarih(satir, gun).isValid() ? QChar() : kGunYok;
}

int CalismaTakvimi::IlkYil(const QString& dersYili) {
  bool ok = false;
  const int yil = dersYili.left(4).toInt(&ok);
  return ok && yil > 0 ? yil : 0;
}

QString CalismaTakvimi::dersYili() const { return QStringLiteral("%1-%2").arg(ilkYil_).arg(ilkYil_ + 1); }

// The row is not checked here. Row 6 gives 6 - 4 = 2, February.
int CalismaTakvimi::AyNumarasi(int satir) { return satir <= 4 ? satir + 8 : satir - 4; }

int CalismaTakvimi::yil(int satir) const { return satir <= 4 ? ilkYil_ : ilkYil_ + 1; }

QString CalismaTakvimi::ayBasligi(int satir) const {
  if (satir < 1 || satir > kTakvimAySayisi) return {};
  return QString::number(yil(satir)) + u'-' + QString::fromUtf8(kAyAdlari[satir - 1]);
}

QDate CalismaTakvimi::tarih(int satir, int gun) const {
  if (!gecerli(satir, gun)) return {};
  return QDate(yil(satir), AyNumarasi(satir), gun);  // invalid for 30 February and the like
}

QChar CalismaTakvimi::isaret(int satir, int gun) const {
  return gecerli(satir, gun) ? isaret_[konum(satir, gun)] : QChar();
}

void CalismaTakvimi::isaretle(int satir, int gun, QChar isaret) {
  if (!gecerli(satir, gun) || isaret_[konum(satir, gun)] == kGunYok) return;
  // 'X' is reserved for days the month lacks; asked for on an existing day it becomes a plain day,
  // so the cell does not get locked.
  isaret_[konum(satir, gun)] = isaret == kGunYok ? QChar() : isaret;
}

// Starting from a fresh object drops all earlier marks and sets the 'X' cells again. The weekends
// must be in place before the holidays, because tatilYaz puts half days only on empty cells.
void CalismaTakvimi::olustur(bool tatillerle) {
  *this = CalismaTakvimi(ilkYil_);
  for (int satir = 1; satir <= kTakvimAySayisi; ++satir)
    for (int gun = 1; gun <= kTakvimGunSayisi; ++gun) haftaSonunuDenetle(satir, gun);
  if (tatillerle) tatilleriIsle();
}

// The inverse of tarih: with ilkYil_ 2023, 15 March 2024 gives row 3 + 4 = 7, day 15. A date
// outside the school year leaves satir and gun untouched.
bool CalismaTakvimi::hucre(const QDate& t, int& satir, int& gun) const {
  if (t.year() == ilkYil_ && t.month() >= 9)
    satir = t.month() - 8;
  else if (t.year() == ilkYil_ + 1 && t.month() <= 8)
    satir = t.month() + 4;
  else
    return false;
  gun = t.day();
  return true;
}

void CalismaTakvimi::tatilYaz(const QDate& t, QChar isaret) {
  int satir = 0, gun = 0;
  // Skipping dates of other school years lets tatilleriIsle run through the whole feast table
  // without filtering it.
  if (!hucre(t, satir, gun)) return;
  QChar& c = isaret_[konum(satir, gun)];
  if (isaret == kTatil || c.isNull()) c = isaret;
}

void CalismaTakvimi::tatilleriIsle() {
  const int ilk = ilkYil_, ikinci = ilkYil_ + 1;
  // National days. 28 October afternoon is the eve of Republic Day.
  tatilYaz(QDate(ilk, 10, 28), kYarimGunTatil);
  tatilYaz(QDate(ilk, 10, 29), kTatil);
  for (const auto& [ay, gun] : {std::pair{1, 1}, {4, 23}, {5, 1}, {5, 19}}) tatilYaz(QDate(ikinci, ay, gun), kTatil);
  // Democracy and National Unity Day, an official holiday since 2017.
  if (ikinci >= 2017) tatilYaz(QDate(ikinci, 7, 15), kTatil);
  tatilYaz(QDate(ikinci, 8, 30), kTatil);
  // Feasts: the eve (onto a plain day only), then the feast days (over anything).
  for (const DiniBayram& b : DiniBayramlar()) {
    // For 24 May 2020, a Sunday, the eve keeps its Saturday 'C' while the feast day itself changes
    // from 'P' to 'T'.
    tatilYaz(b.arife, b.arifeIsareti);
    for (int i = 0; i < b.gunSayisi; ++i) tatilYaz(b.ilkGun.addDays(i), kTatil);
  }
}

void CalismaTakvimi::haftaSonunuDenetle(int satir, int gun) {
  const QDate t = tarih(satir, gun);
  if (!t.isValid()) return;
  if (t.dayOfWeek() == Qt::Saturday)
    isaret_[konum(satir, gun)] = kCumartesi;
  else if (t.dayOfWeek() == Qt::Sunday)
    isaret_[konum(satir, gun)] = kPazar;
}

// On a Saturday the holiday keys alternate: 'C' becomes 'T', and the next one, whichever it is,
// puts 'C' back and stops. On a weekday an empty cell takes the mark, a mark of the same group is
// cleared and one of another group stays, so 'T' has to be cleared before the day can become 'Y'.
// The position must already be checked, as tusUygula does.
void CalismaTakvimi::degistir(int satir, int gun, QChar isaret) {
  QChar& c = isaret_[konum(satir, gun)];
  if (haftaSonuIsareti(c)) {  // a weekend day takes the mark over its own
    c = isaret;
    return;
  }
  haftaSonunuDenetle(satir, gun);  // a weekend day emptied with B gets its mark back first
  if (haftaSonuIsareti(c)) return;
  if (c.isNull())
    c = isaret;
  else if (RenkGrubu(c) == RenkGrubu(isaret))
    c = QChar();
}

void CalismaTakvimi::tusUygula(int satir, int gun, TakvimTusu tus) {
  if (!gecerli(satir, gun) || isaret_[konum(satir, gun)] == kGunYok) return;
  QChar& c = isaret_[konum(satir, gun)];
  switch (tus) {
    case TakvimTusu::Sil:
      // A weekend mark set by hand on a weekday survives Space; B is the key that clears it. A
      // real weekend day that held a holiday gets its own letter back from the next call.
      if (!haftaSonuIsareti(c)) c = QChar();
      haftaSonunuDenetle(satir, gun);
      break;
    case TakvimTusu::Bosalt:
      c = QChar();
      break;
    case TakvimTusu::Cumartesi:
      // On a real weekend day the check below corrects the letter, so C pressed on a Sunday gives
      // 'P'. On a weekday the mark stays as typed.
      c = kCumartesi;
      haftaSonunuDenetle(satir, gun);
      break;
    case TakvimTusu::Pazar:
      c = kPazar;
      haftaSonunuDenetle(satir, gun);
      break;
    case TakvimTusu::Tatil: degistir(satir, gun, kTatil); break;
    case TakvimTusu::YarimGun: degistir(satir, gun, kYarimGunTatil); break;
    case TakvimTusu::Idari: degistir(satir, gun, kIdariTatil); break;
    case TakvimTusu::Somestir: degistir(satir, gun, kSomestirTatili); break;
  }
}

int CalismaTakvimi::toplam(int satir) const {
  if (satir < 1 || satir > kTakvimAySayisi) return 0;
  int n = 0;
  // A half day counts as one, like a full holiday.
  for (int gun = 1; gun <= kTakvimGunSayisi; ++gun) n += sayilanIsaret(isaret_[konum(satir, gun)]) ? 1 : 0;
  return n;
}

QString CalismaTakvimi::gunMetni() const {
  // Filled with 'X' first, so days that do not exist need no branch. The digits come from the date
  // alone, and holidays do not alter them.
  QString s(kTakvimUzunlugu, u'X');
  for (int satir = 1; satir <= kTakvimAySayisi; ++satir)
    for (int gun = 1; gun <= kTakvimGunSayisi; ++gun) {
      const QDate t = tarih(satir, gun);
      if (t.isValid()) s[konum(satir, gun)] = QChar(u'0' + t.dayOfWeek());
    }
  return s;
}

QString CalismaTakvimi::tatilMetni() const {
  QString s(kTakvimUzunlugu, u'0');
  for (int i = 0; i < kTakvimUzunlugu; ++i)
    if (!isaret_[i].isNull()) s[i] = isaret_[i];
  // A plain day is a null QChar in memory; the '0' left in its place keeps one character for each
  // position.
  return s;
}

CalismaTakvimi CalismaTakvimi::TatilMetnindenOku(int ilkYil, const QString& tatilMetni) {
  CalismaTakvimi t(ilkYil);
  const QString metin = tatilMetni.trimmed();
  // Text beyond 372 characters is ignored, and a shorter one leaves the remaining days as the
  // constructor made them.
  for (int i = 0; i < std::min<int>(metin.size(), kTakvimUzunlugu); ++i)
    if (sayilanIsaret(metin.at(i)) && t.isaret_[i] != kGunYok) t.isaret_[i] = metin.at(i);
  return t;
}

// Days that a month lacks are not skipped: after 30 September comes row 1, day 31, an 'X' cell.
void SonrakiGun(int& satir, int& gun) {
  if (++gun > kTakvimGunSayisi) {
    gun = 1;
    if (++satir > kTakvimAySayisi) satir = 1;
  }
}

std::optional<CalismaTakvimi> TakvimOku(const mvx::db::Database& sabitDb, const QString& dersYili) {
  auto c = sabitDb.query(QStringLiteral("SELECT Takvim_Tatil FROM CalismaTakvimi WHERE Takvim_DersYili = ?"),
                         {dersYili});
  // No row gives an empty result, while a row with an empty text gives a calendar of plain days,
  // so callers can tell the two apart.
  if (!c.next()) return std::nullopt;
  return CalismaTakvimi::TatilMetnindenOku(CalismaTakvimi::IlkYil(dersYili), c.value(0).toString());
}

void TakvimKaydet(const mvx::db::Database& sabitDb, const CalismaTakvimi& takvim) {
  const QString dersYili = takvim.dersYili();
  // Opened before the look-up, so that the choice between update and insert belongs to the same
  // unit of work as the write.
  mvx::db::UnitOfWork is(sabitDb);
  const bool var = sabitDb.lookup(QStringLiteral("SELECT 1 FROM CalismaTakvimi WHERE Takvim_DersYili = ?"),
                                  {dersYili}).isValid();
  // The parameters are positional: the school year comes last in the update but first in the
  // insert.
  if (var)
    sabitDb.execute(QStringLiteral("UPDATE CalismaTakvimi SET Takvim_Gun = ?, Takvim_Tatil = ? "
                                   "WHERE Takvim_DersYili = ?"),
                    {takvim.gunMetni(), takvim.tatilMetni(), dersYili});
  else
    sabitDb.execute(QStringLiteral("INSERT INTO CalismaTakvimi (Takvim_DersYili, Takvim_Gun, Takvim_Tatil) "
                                   "VALUES (?, ?, ?)"),
                    {dersYili, takvim.gunMetni(), takvim.tatilMetni()});
  is.commit();
}

}  // namespace Tanimlar
