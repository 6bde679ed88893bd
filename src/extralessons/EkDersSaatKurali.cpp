/*
 * Judges a person's extra-lesson hours and words the refusals and questions that follow from it.
 * The judging functions collect findings in a SaatYargisi from day sums, from the day hours of the
 * kinds, or from stored rows about to be paid. SaatRetMetni then turns such a judgement into a
 * refusal text, or an empty one when the hours may be stored. Nothing here reads or writes the
 * database, so callers must fill the period and its kinds beforehand.
 */
#include "extralessons/EkDersSaatKurali.h"

#include "platform/money/Para.h"

namespace Module_EkDers {

QStringList SaatKuraliIhlalleri(const EkDersDonemBilgisi& k, const std::vector<qint64>& gunler, qint64 toplam) {
  return SaatKuraliIhlalleri(k.Gunler, k.GunSayisi, gunler, toplam);
}

// Multiplying before dividing keeps part weeks: 31 x 40 / 7 is 177, while 31 / 7 first would give
// 4 weeks and 160. A negative day count is taken as 0, which makes the bound 0.
qint64 HaftalikSinirSaati(int gunSayisi) { return qint64(std::max(gunSayisi, 0)) * kHaftalikSaatSiniri / 7; }

qint64 HaftalikSinirSaati(const EkDersDonemBilgisi& k) { return HaftalikSinirSaati(k.GunSayisi); }

QString HaftalikSinirSatiri(const QString& kim, qint64 toplam) {
  return QStringLiteral("%1: %2 saat").arg(kim.trimmed()).arg(toplam);
}

QString HaftalikSinirSorusu(int gunSayisi, const QStringList& satirlar) {
  const QString donem = gunSayisi > 0 ? QStringLiteral("; bu dönemde (%1 gün) en çok %2 saat")
                                             .arg(gunSayisi)
                                             .arg(HaftalikSinirSaati(gunSayisi))
                                       : QString();
  // The period text and the person lines go in with one arg call, so a percent sign with a digit
  // in a person's name is not taken for a placeholder.
  return QStringLiteral("Haftada en çok %1 saat ek ders olabilir%2. Şu kişilerin saatleri bunu aşıyor:\n%3\n\n"
                        "Saatler doğru mu? Yine de kaydedilsin mi?")
      .arg(kHaftalikSaatSiniri)
      .arg(donem, satirlar.join(u'\n'));
}

QString HaftalikSinirSorusu(const EkDersDonemBilgisi& k, const QStringList& satirlar) {
  return HaftalikSinirSorusu(k.GunSayisi, satirlar);
}

QString SaatKuraliMesaji(const QString& kim, const EkDersDonemBilgisi& k, const QStringList& ihlaller) {
  return QStringLiteral("%1: bir günde en çok %2, bu dönemde en çok %3 saat ek ders olabilir (%4).")
      .arg(kim)
      .arg(kBirGununSaati)
      .arg(GunlerinSaati(k.GunSayisi))
      .arg(ihlaller.join(QStringLiteral(", ")));
}

QStringList GunSaatleriIhlalleri(const EkDersDonemBilgisi& k, int haric) {
  std::vector<qint64> gunler;
  qint64 toplam = 0;
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    if (int(i) == haric) continue;
    const std::vector<int>& v = k.Turler[i].GunSaatleri;
    // The kinds may hold day lists of different lengths; the sums grow to the longest one.
    if (gunler.size() < v.size()) gunler.resize(v.size(), 0);
    for (std::size_t d = 0; d < v.size(); ++d) {
      // Negative hours count as 0 so that they cannot hide an excess: 28 hours of one kind and -5
      // of another would otherwise give 23 and pass the daily limit of 24.
      gunler[d] += std::max(v[d], 0);
      toplam += std::max(v[d], 0);
    }
  }
  return SaatKuraliIhlalleri(k, gunler, toplam);
}

namespace {
QString gunAdi(const EkDersDonemBilgisi& k, std::size_t d) {
  // A day without a valid date is named by its position counted from 1, so index 4 becomes "5.
  // gün".
  return d < k.Gunler.size() && k.Gunler[d].isValid() ? k.Gunler[d].toString(QStringLiteral("dd.MM"))
                                                      : QStringLiteral("%1. gün").arg(d + 1);
}
}  // namespace

SaatYargisi SaatleriYargila(const EkDersDonemBilgisi& k, const std::vector<qint64>& gunler, qint64 toplam) {
  SaatYargisi y;
  for (std::size_t d = 0; d < gunler.size(); ++d) {
    if (gunler[d] < 0) y.eksiler << QStringLiteral("%1 günü %2 saat").arg(gunAdi(k, d)).arg(gunler[d]);
    // The index is kept beside the text so that a caller can find the day itself without parsing a
    // message.
    if (GunSaatiAsiyor(gunler[d])) y.asanGunler.push_back(d);
  }
  if (toplam < 0) y.eksiler << QStringLiteral("ay toplamı %1 saat").arg(toplam);
  y.ihlaller = SaatKuraliIhlalleri(k, gunler, toplam);
  y.toplam = toplam;
  y.haftalikAsiyor = HaftalikSiniriAsiyor(k, toplam);
  return y;
}

SaatYargisi GunSaatleriniYargila(const EkDersDonemBilgisi& k, int haric) {
  SaatYargisi y;
  qint64 toplam = 0;
  // A day of any kind below 0 is named by its day and kind; never taken as 0 beside a total that
  // counts it.
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    if (int(i) == haric) continue;
    const std::vector<int>& v = k.Turler[i].GunSaatleri;
    for (std::size_t d = 0; d < v.size(); ++d) {
      // The total keeps negative hours, unlike the sums behind the breaches: 10 and -2 give 8. The
      // line added for the negative day makes kuralTutuyor false, so such a total is not storable.
      toplam += v[d];
      if (v[d] < 0) y.eksiler << QStringLiteral("%1 günü %2 %3 saat").arg(gunAdi(k, d), k.Turler[i].Tanimi.trimmed()).arg(v[d]);
    }
  }
  y.ihlaller = GunSaatleriIhlalleri(k, haric);
  y.toplam = toplam;
  y.haftalikAsiyor = HaftalikSiniriAsiyor(k, toplam);
  return y;
}

SaatYargisi OdenecekSaatleriYargila(const EkDersDonemBilgisi& k, const KayitliSaatler& s, int haric) {
  SaatYargisi y;
  y.okunamayanlar = s.okunamayanlar;
  y.donemDisiGunler = s.donemDisiGunler;
  std::vector<qint64> gunler;
  // Without day rows the list stays empty, and the rule then has only the month's total to judge.
  if (s.gunlukVar) gunler.assign(k.Gunler.size(), 0);
  qint64 toplam = 0;
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    const EkDersTuru& t = k.Turler[i];
    const QString ad = t.Tanimi.trimmed();
    if (t.SaatToplami < 0) y.eksiler << QStringLiteral("%1 toplamı %2 saat").arg(ad).arg(t.SaatToplami);
    // The kind left out is missing from the total and the day sums only; its own negative values
    // and the match of its days with its total are still checked.
    if (int(i) != haric) toplam += t.SaatToplami;
    if (!s.gunlukVar) continue;
    qint64 gunToplami = 0;
    // Once the person has day rows, a kind without any keeps a day sum of 0, so a total of 10 for
    // it is reported as a mismatch.
    if (i < s.gunler.size()) {
      const std::vector<qint64>& v = s.gunler[i];
      for (std::size_t d = 0; d < v.size() && d < gunler.size(); ++d) {
        if (v[d] < 0) y.eksiler << QStringLiteral("%1 günü %2 %3 saat").arg(gunAdi(k, d), ad).arg(v[d]);
        gunToplami += v[d];
        // A negative day has been named just above and adds 0 here, so it cannot lower another
        // kind's hours on that day.
        if (int(i) != haric) gunler[d] += std::max<qint64>(v[d], 0);
      }
    }
    // Days that could not be taken (named above) leave no sum to compare the total with.
    if (gunToplami != t.SaatToplami && s.okunamayanlar.isEmpty() && s.donemDisiGunler.isEmpty())
      y.tutmayanlar << QStringLiteral("%1: günler %2 saat, toplam %3 saat").arg(ad).arg(gunToplami).arg(t.SaatToplami);
  }
  y.ihlaller = SaatKuraliIhlalleri(k, gunler, toplam);
  y.toplam = toplam;
  y.haftalikAsiyor = HaftalikSiniriAsiyor(k, toplam);
  return y;
}

QString HaftalikSinirRetMetni(const QString& kim) {
  return QStringLiteral("%1: haftada %2 saati aşan saatler onaylanmadı, kaydedilmedi.")
      .arg(kim.trimmed())
      .arg(kHaftalikSaatSiniri);
}

// Gathers every hard breach into one text, so the officer sees all the reasons at once. The
// conditions mirror SaatYargisi::saklanabilir; a new list of findings has to be added in both
// places, or hours would be refused without a reason.
QString SaatRetMetni(const QString& kim, const EkDersDonemBilgisi& k, const SaatYargisi& y, qint64 onaylanan) {
  QStringList l;
  if (!y.okunamayanlar.isEmpty())
    l << QStringLiteral("%1: kayıtlı ek ders saati okunamadı (%2).").arg(kim.trimmed(), y.okunamayanlar.join(QStringLiteral(", ")));
  if (!y.donemDisiGunler.isEmpty())
    l << QStringLiteral("%1: ek ders döneminde olmayan günün saati var (%2).")
             .arg(kim.trimmed(), y.donemDisiGunler.join(QStringLiteral(", ")));
  if (!y.tutmayanlar.isEmpty())
    l << QStringLiteral("%1: gün saatlerinin toplamı toplam saatlerle tutmuyor (%2).")
             .arg(kim.trimmed(), y.tutmayanlar.join(QStringLiteral(", ")));
  if (!y.eksiler.isEmpty())
    l << QStringLiteral("%1: saat eksi olamaz (%2).").arg(kim.trimmed(), y.eksiler.join(QStringLiteral(", ")));
  if (!y.bilinmeyenGunler.isEmpty())
    l << QStringLiteral("%1: haftalık programda bilinmeyen gün var (%2); gün 1 (Pazartesi) ile 7 (Pazar) arasında "
                        "olmalıdır.")
             .arg(kim.trimmed(), y.bilinmeyenGunler.join(QStringLiteral(", ")));
  if (!y.ihlaller.isEmpty()) l << SaatKuraliMesaji(kim, k, y.ihlaller);
  // Hard breaches return before the weekly bound is looked at, so an approval cannot override
  // them.
  if (!l.isEmpty()) return l.join(u' ');
  // The approval holds for one exact total: a yes to 200 hours does not cover 210. The value -1
  // can never match, since a total above the bound is positive.
  if (y.haftalikAsiyor && onaylanan != y.toplam) return HaftalikSinirRetMetni(kim);
  return {};
}

QStringList HaftaGunuIhlalleri(const std::array<qint64, 7>& gunler) {
  static const char* const adlar[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};
  QStringList l;
  // Index 0 is Monday, in step with the names above.
  for (std::size_t g = 0; g < gunler.size(); ++g)
    if (GunSaatiAsiyor(gunler[g])) l << QStringLiteral("%1 %2 saat").arg(QString::fromUtf8(adlar[g])).arg(gunler[g]);
  return l;
}

QString HaftaGunuMesaji(const QString& kim, const QStringList& ihlaller) {
  return QStringLiteral("%1: bir günde en çok %2 saat ek ders olabilir (%3).")
      .arg(kim.trimmed())
      .arg(kBirGununSaati)
      .arg(ihlaller.join(QStringLiteral(", ")));
}

SaatMetni SaatMetniOku(const QString& metin) {
  SaatMetni s;
  const QString t = metin.trimmed();
  if (t.isEmpty()) {
    s.red = QStringLiteral("boş");
    return s;
  }
  QString virgullu = t;
  // Both marks are read as the decimal mark, so "1.000" is one hour and not a thousand.
  virgullu.replace(u'.', u',');
  const std::optional<Para> p = Para::fromRegionalText(virgullu);
  if (!p) {
    s.red = QStringLiteral("sayı değil");
    return s;
  }
  // Digits past the four the amount keeps count as well: "2.00001" is no whole hour.
  const qsizetype nokta = std::max(t.lastIndexOf(u'.'), t.lastIndexOf(u','));
  // The amount is held in ten-thousandths: 2,5 is 25000 and leaves 5000, so it is no whole hour.
  bool kesirli = p->tenThousandths() % 10000 != 0;
  // Without a mark nokta is -1 and the loop must not run, or the digits of a plain "12" would
  // count as a fraction. For "2.00001" the remainder above is 0 and the last digit is found here.
  for (qsizetype i = nokta + 1; nokta >= 0 && i < t.size(); ++i)
    if (t[i].isDigit() && t[i] != u'0') kesirli = true;
  if (kesirli) {
    s.red = QStringLiteral("tam saat değil");
    return s;
  }
  // The hours are set only on this path, so a result holds either hours or a reason, not both.
  s.saat = p->wholePart();
  return s;
}

}  // namespace Module_EkDers
