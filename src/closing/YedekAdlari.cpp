/*
 * Composes backup archive names from a kind, an institution number and a rotation slot, and reads
 * such names back into list text. BuildBackupName joins the results of TurKodu and SlotKodu;
 * FindPrevBackups filters a folder by the same kind code and passes each name to ListeMetni, whose
 * text SelectedBackupName turns into a name again. Both directions look codes and texts up by
 * position in paired tables, so the tables must keep the same order. Other functions name,
 * recognize and count the pieces, and Aciklama writes and parses the archive's comment.
 */
#include "closing/YedekAdlari.h"

#include "platform/text/Turkish.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace Yedek {

namespace {

// Index 0 is Monday, as in gunMetinleri and the first seven slots. Each code must stay four
// characters long, because ListeMetni compares exactly four after the slot letter.
const QStringList& gunKodlari() {
  static const QStringList k{QStringLiteral("PTSI"), QStringLiteral("SALI"), QStringLiteral("CARS"),
                             QStringLiteral("PERS"), QStringLiteral("CUMA"), QStringLiteral("CTSI"),
                             QStringLiteral("PAZR")};
  return k;
}

const QStringList& gunMetinleri() {
  static const QStringList k{QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
                             QStringLiteral("Çarşamba"),  QStringLiteral("Perşembe"),
                             QStringLiteral("Cuma"),      QStringLiteral("Cumartesi"),
                             QStringLiteral("Pazar")};
  return k;
}

// Paired by index with AyKodlari. SelectedBackupName looks these texts up by exact match, so a
// changed spelling has to serve both the list and the way back.
const QStringList& ayMetinleri() {
  static const QStringList k{
      QStringLiteral("OCAK Ayı"),   QStringLiteral("ŞUBAT Ayı"),   QStringLiteral("MART Ayı"),
      QStringLiteral("NİSAN Ayı"),  QStringLiteral("MAYIS Ayı"),   QStringLiteral("HAZİRAN Ayı"),
      QStringLiteral("TEMMUZ Ayı"), QStringLiteral("AĞUSTOS Ayı"), QStringLiteral("EYLÜL Ayı"),
      QStringLiteral("EKİM Ayı"),   QStringLiteral("KASIM Ayı"),   QStringLiteral("ARALIK Ayı")};
  return k;
}

// The first characters of a name, compared without letter case the Turkish way and the ASCII way
// (a name written on another system may carry "i" for "İ").
bool basliyor(const QString& ad, const QString& onEk) {
  if (ad.size() < onEk.size()) return false;
  const QString bas = ad.left(onEk.size());
  return mvx::text::upperTr(bas) == mvx::text::upperTr(onEk) ||
         bas.compare(onEk, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString YedekAlmaBasligi(Tur tur) {
  switch (tur) {
    case Tur::Kayit: return QStringLiteral("Kayıtların Yedeği");
    case Tur::Sabit: return QStringLiteral("Sabitlerin Yedeği");
    case Tur::Form: return QStringLiteral("Rapor Dizaynları Yedeği");
    case Tur::Tumu: return QStringLiteral("Tüm Bilgilerin Yedeği");
    case Tur::Kurumlar: return QStringLiteral("Tüm Kurumların Yedeği");
  }
  return {};
}

QString YedekAcmaBasligi(Tur tur) {
  return tur == Tur::Form ? QStringLiteral("Formların Yedeği") : YedekAlmaBasligi(tur);
}

QString TurKodu(Tur tur, int kurumNo) {
  // The remainder of a negative number is negative in C++, so 10 is added and the remainder taken
  // again: 13 gives 3, and -3 gives 7. The result is one digit in every case, which keeps the
  // name's positions fixed.
  const QString son = QString::number(((kurumNo % 10) + 10) % 10);
  switch (tur) {
    case Tur::Kayit: return son;
    case Tur::Sabit: return QStringLiteral("S");
    case Tur::Form: return QStringLiteral("F");
    // The only two-character code; it pushes the slot letter one place to the right, which
    // ListeMetni allows for through `tumVeri`.
    case Tur::Tumu: return QStringLiteral("T") + son;
    case Tur::Kurumlar: return QStringLiteral("K");
  }
  return {};
}

const QStringList& SlotBasliklari() {
  static const QStringList k{
      QStringLiteral("&Pazartesi Yedeği   "), QStringLiteral("&Salı Yedeği        "),
      QStringLiteral("Ça&rşamba Yedeği    "), QStringLiteral("P&erşembe Yedeği    "),
      QStringLiteral("&Cuma Yedeği        "), QStringLiteral("C&umartesi Yedeği   "),
      QStringLiteral("P&azar Yedeği       "), QStringLiteral("&Ay Sonu Yedeği     "),
      QStringLiteral("&Yıl Sonu Yedeği    ")};
  return k;
}

const QStringList& AyKodlari() {
  static const QStringList k{QStringLiteral("OCAK"), QStringLiteral("SBAT"), QStringLiteral("MART"),
                             QStringLiteral("NSAN"), QStringLiteral("MYIS"), QStringLiteral("HZRN"),
                             QStringLiteral("TMMZ"), QStringLiteral("GSTS"), QStringLiteral("EYLL"),
                             QStringLiteral("EKİM"), QStringLiteral("KSIM"), QStringLiteral("RALK")};
  return k;
}

QString SlotKodu(int indeks, int ay, int yil) {
  if (indeks >= 0 && indeks <= 6) return QStringLiteral("G") + gunKodlari()[indeks];
  if (indeks == 7) return ay >= 1 && ay <= 12 ? QStringLiteral("A") + AyKodlari()[ay - 1] : QString();
  // Padding with zeros keeps the year at the four characters the readers of the name take: 987
  // becomes "Y0987".
  if (indeks == 8)
    return yil >= 1 && yil <= 9999 ? QStringLiteral("Y") + QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0')) : QString();
  return {};
}

QString BuildBackupName(Tur tur, int kurumNo, int slot, int ay, int yil) {
  const QString slotKodu = SlotKodu(slot, ay, yil);
  // Without this check an invalid slot would yield a bare prefix such as "783", which looks like a
  // name but names no slot.
  if (slotKodu.isEmpty()) return {};
  return QStringLiteral("78") + TurKodu(tur, kurumNo) + slotKodu;
}

QString ListeMetni(const QString& dosyaAdi, bool tumVeri, bool acma) {
  // Zero-based position of the slot letter: "783GPTSI.ZIP" has its G at 3, "78T3GPTSI.ZIP" at 4.
  const int harf = tumVeri ? 4 : 3;
  QString metin;
  if (dosyaAdi.size() > harf) {
    const QChar slot = mvx::text::upperTr(dosyaAdi.mid(harf, 1)).at(0);
    const QString dort = mvx::text::upperTr(dosyaAdi.mid(harf + 1, 4));
    if (slot == u'G') {
      const qsizetype i = gunKodlari().indexOf(dort);
      metin = i >= 0 ? gunMetinleri()[i] : QStringLiteral("Bozuk Gün Yedeği");
    } else if (slot == u'A') {
      // A name written where "İ" could not be kept may carry "I": "EKIM" reads as "EKİM".
      qsizetype i = AyKodlari().indexOf(dort);
      // 9 is October's zero-based place in AyKodlari and ayMetinleri.
      if (i < 0 && dort == QLatin1String("EKIM")) i = 9;
      metin = i >= 0 ? ayMetinleri()[i] : QStringLiteral("Bozuk Ay Yedeği");
    } else if (slot == u'Y') {
      metin = dosyaAdi.mid(harf + 1, 4) + QStringLiteral(" Yılı");
    }
  }
  // isDigit also accepts decimal digits of other scripts; the limit of 128 leaves just 0 to 9. In
  // a whole-data name the third character is "T", so nothing is added there.
  if (acma && dosyaAdi.size() > 2 && dosyaAdi.at(2).isDigit() && dosyaAdi.at(2).unicode() < 128)
    metin += QStringLiteral(", ") + dosyaAdi.at(2);
  return metin;
}

QString SelectedBackupName(const QString& satirMetni, Tur tur, int kurumNo, bool digerKurumlar) {
  QString turKodu;
  // The row's last character is the institution digit that ListeMetni appended with `acma` set:
  // "Pazartesi, 3" gives "3", and the name becomes "783GPTSI".
  if (tur == Tur::Kayit && digerKurumlar)
    turKodu = satirMetni.isEmpty() ? QString() : satirMetni.right(1);
  else
    turKodu = TurKodu(tur, kurumNo);

  QString metin = satirMetni;
  const qsizetype virgul = metin.indexOf(QStringLiteral(", "));
  // The digit has to be cut off before the lookups below, since indexOf on the tables matches
  // whole texts only.
  if (virgul >= 0) metin.truncate(virgul);

  QString slot;
  if (const qsizetype g = gunMetinleri().indexOf(metin); g >= 0)
    slot = QStringLiteral("G") + gunKodlari()[g];
  else if (const qsizetype a = ayMetinleri().indexOf(metin); a >= 0)
    slot = QStringLiteral("A") + AyKodlari()[a];
  else if (metin.contains(QStringLiteral(" Yılı")))
    slot = QStringLiteral("Y") + metin.left(4);
  else
    slot = QStringLiteral("ANONE");
  return QStringLiteral("78") + turKodu + slot;
}

QChar ParcaKarakteri(int sayi) {
  if (sayi >= 0 && sayi <= 9) return QChar(u'0' + sayi);
  // 55 is the code of "A" less 10, so 10 gives 65 ("A") and 35 gives 90 ("Z"). The range is not
  // checked here; callers keep to kEnFazlaParca.
  return QChar(char16_t(55 + sayi));
}

int ParcaDegeri(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  const QChar b = c.toUpper();
  if (b >= u'A' && b <= u'Z') return b.unicode() - 55;
  return -1;
}

QString DiskettePartName(const QString& yedekAdi, int no, int sayi) {
  // The piece number is settled first because the count may take its value: 0 and 0 end in "11".
  if (no == 0) no = 1;
  if (sayi == 0) sayi = no;
  const qsizetype nokta = yedekAdi.indexOf(u'.');
  // The dot is kept but never added: piece 2 of 3 of "783GPTSI.ZIP" is "783GPTSI.23", while
  // "783GPTSI" would give "783GPTSI23", which YedekParcasiMi does not match.
  const QString bas = nokta >= 0 ? yedekAdi.left(nokta + 1) : yedekAdi;
  return bas + ParcaKarakteri(no) + ParcaKarakteri(sayi);
}

bool YedekParcasiMi(const QString& dosyaAdi) {
  // Just one dot is allowed, and "0" is no piece character here although ParcaDegeri reads it.
  // "783GPTSI.ZIP" fails because its extension has three characters.
  static const QRegularExpression desen(QStringLiteral("^78[^.]*\\.[1-9A-Z][1-9A-Z]$"),
                                        QRegularExpression::CaseInsensitiveOption);
  return desen.match(dosyaAdi).hasMatch();
}

int ParcaSayisi(qint64 boyut) {
  // Rounds up: 1457664 bytes give 1 piece, 1457665 give 2. An empty file still counts as one
  // piece.
  return boyut <= kParcaBoyutu ? 1 : int((boyut + kParcaBoyutu - 1) / kParcaBoyutu);
}

std::vector<YedekSatiri> FindPrevBackups(const QString& klasor, Tur tur, int kurumNo,
                                         bool digerKurumlar, bool acma) {
  std::vector<YedekSatiri> satirlar;
  const bool herKurum = tur == Tur::Kayit && digerKurumlar;
  const QString onEk = QStringLiteral("78") + (herKurum ? QString() : TurKodu(tur, kurumNo));
  const QFileInfoList dosyalar =
      QDir(klasor).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& fi : dosyalar) {
    const QString ad = fi.fileName();
    // With every institution shown the prefix is just "78", so the length check ensures that a
    // kind character follows it.
    if (!basliyor(ad, onEk) || (herKurum && ad.size() < 3)) continue;
    // The work files of the backup (its hidden temporary archive) never show.
    if (ad.startsWith(u'.')) continue;
    satirlar.push_back({ad, ListeMetni(ad, tur == Tur::Tumu, acma), fi.size(), fi.lastModified()});
  }
  return satirlar;
}

QString Aciklama::yaz() const {
  QString metin = QStringLiteral("Tür: %1; Kurum: %2; Yıl: %3; Tarih: %4")
                      .arg(turKodu)
                      .arg(kurum)
                      .arg(yil)
                      .arg(tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
  // The name comes last and is free text: its semicolons become commas and its line breaks become
  // blanks, so that it cannot be taken for another field and the pattern in `oku` still matches.
  if (!kimlik.isEmpty())
    metin += QStringLiteral("; Kimlik: %1; Ad: %2").arg(kimlik, QString(kurumAdi).replace(u';', u',').simplified());
  return metin;
}

std::optional<Aciklama> Aciklama::oku(const QString& metin) {
  static const QRegularExpression desen(QStringLiteral(
      "^Tür: ([^;]*); Kurum: (\\d+); Yıl: (\\d+); Tarih: ([^;]*)(?:; Kimlik: ([0-9A-Fa-f]+); Ad: (.*))?$"));
  const QRegularExpressionMatch m = desen.match(metin);
  // A comment that departs from the layout `yaz` produces is rejected whole; no partly filled
  // record comes back.
  if (!m.hasMatch()) return std::nullopt;
  Aciklama a;
  a.turKodu = m.captured(1);
  a.kurum = m.captured(2).toInt();
  a.yil = m.captured(3).toInt();
  // The format must stay the same as in `yaz`. Text that is no such date leaves `tarih` invalid,
  // yet the record is still returned.
  a.tarih = QDateTime::fromString(m.captured(4), QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  // Upper case lets YedekAl compare identities with a plain inequality, as it raises its own too.
  // When the optional part is absent, the capture is empty and so is the identity.
  a.kimlik = m.captured(5).toUpper();
  a.kurumAdi = m.captured(6).trimmed();
  return a;
}

}  // namespace Yedek
