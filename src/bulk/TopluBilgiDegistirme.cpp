/*
 * Replaces one job title or union name with another in the payroll databases of the selected
 * institutions and then in the shared definitions. Degistir drives the run: Denetle refuses bad
 * input before anything is written, KurumdaDegistir runs for the institutions, and
 * OrtakTanimlariDegistir follows only if all of them succeeded. Both writers go through
 * alanlariDegistir, which takes its columns from a list chosen by the operation. The shared
 * definitions come last because Denetle reads them: while they hold the old value, an incomplete
 * run can be started again with the same input.
 */
#include "bulk/TopluBilgiDegistirme.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace TopluBilgiDegistirme {

namespace {

const QString kDegistirmeRutini = QStringLiteral("frmTopluBilgiDegistirme:cmdIslem_Click");

// One column to rewrite. The pointers refer to string literals, so they stay valid for the whole
// program and nothing frees them.
struct Alan {
  const char16_t* tablo;
  const char16_t* sutun;
};

// Personel_Terfii is listed twice because each column gets its own UPDATE: a row with the old
// title in both columns adds 2 to the count. Yok gives an empty list, so nothing is changed.
QList<Alan> kurumAlanlari(Islem islem) {
  if (islem == Islem::Gorev)
    return {{u"Personel_Genel", u"Per_Gorev"},
            {u"Personel_Terfi_Bilgileri", u"Per_YUnvan"},
            {u"Personel_Terfii", u"per_eski_unvan"},
            {u"Personel_Terfii", u"per_yeni_unvan"},
            {u"Sabit_UnvanTazminat_Bilgileri", u"Sb_Unvan"}};
  if (islem == Islem::Sendika) return {{u"Personel_Genel", u"Per_Sendika_Adi"}};
  return {};
}

QList<Alan> ortakAlanlar(Islem islem) {
  if (islem == Islem::Gorev) return {{u"GorevTanimlari", u"GorevKodu"}, {u"GorevTanimlari", u"GorevTanimi"}};
  if (islem == Islem::Sendika) return {{u"Sendika_Bilgileri", u"Sendika_Adi"}};
  return {};
}

// Returns the sum of the rows changed by each column's UPDATE, not the number of distinct rows.
// The caller passes both values already trimmed.
qint64 alanlariDegistir(const mvx::db::Database& db, const QList<Alan>& alanlar, const QString& eski, const QString& yeni) {
  qint64 n = 0;
  for (const Alan& a : alanlar) {
    const QString tablo = QString::fromUtf16(a.tablo), sutun = QString::fromUtf16(a.sutun);
    // A table or column an older layout lacks holds nothing to change. The stored names go into
    // the statement (two small lookups: the run repeats this in every institution).
    const std::optional<QString> t = mvx::db::findTable(db, tablo);
    if (!t) continue;
    const QVariant s = db.lookup(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), {*t, sutun});
    if (!s.isValid()) continue;
    // Names cannot be bound as parameters, so they are quoted into the text, %2 filling both SET
    // and WHERE. The values are bound in the order of the question marks: new first, then old.
    n += db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                        .arg(mvx::db::quoteIdentifier(*t), mvx::db::quoteIdentifier(s.toString())),
                    {yeni, eski});
  }
  return n;
}

}  // namespace

// The match is exact, including case. Any other code becomes Yok, which Denetle refuses.
Islem IslemOku(const QString& islemKodu) {
  if (islemKodu == QLatin1String("Görev") || islemKodu == QStringLiteral("Görev")) return Islem::Gorev;
  if (islemKodu == QLatin1String("Sendika")) return Islem::Sendika;
  return Islem::Yok;
}

QString Baslik(Islem islem) {
  return islem == Islem::Sendika ? QStringLiteral("TOPLU SENDİKA TANIMLARI DEĞİŞİKLİĞİ")
                                 : QStringLiteral("TOPLU GÖREV TANIMLARI DEĞİŞİKLİĞİ");
}
QString EskiEtiketi(Islem islem) { return islem == Islem::Sendika ? QStringLiteral(" Eski Sendika") : QStringLiteral(" Eski Görev"); }
QString YeniEtiketi(Islem islem) { return islem == Islem::Sendika ? QStringLiteral(" Yeni Sendika") : QStringLiteral(" Yeni Görev"); }

// The list starts with an empty entry, a choice Denetle rejects. Titles are sorted by code, unions
// by rowid.
QStringList EskiDegerler(const mvx::db::Database& sabitDb, Islem islem) {
  QStringList l{QString()};
  const QString sql = islem == Islem::Gorev
                          ? QStringLiteral("SELECT GorevKodu FROM GorevTanimlari ORDER BY GorevKodu")
                          : QStringLiteral("SELECT Sendika_Adi FROM Sendika_Bilgileri ORDER BY rowid");
  // Without this return, Yok would run the union query, the other branch of the choice above.
  if (islem == Islem::Yok) return l;
  for (mvx::db::Cursor c = sabitDb.query(sql); c.next();) l << MGenel::NullToTrimmedString(c.value(0));
  return l;
}

// Throws at the first rule broken and writes nothing. It must run before any UPDATE, because two
// values once merged can no longer be told apart. Equality is case-sensitive: "Memur" to "MEMUR"
// passes that test.
void Denetle(const mvx::db::Database& sabitDb, Islem islem, const QString& eski, const QString& yeni) {
  const QString ad = islem == Islem::Sendika ? QStringLiteral("sendika adını") : QStringLiteral("görev tanımını");
  if (islem == Islem::Yok) throw IsHatasi(QStringLiteral("Geçersiz işlem kodu: değişiklik yapılmadı."), kDegistirmeRutini);
  if (eski.trimmed().isEmpty()) throw IsHatasi(QStringLiteral("Lütfen değiştirilecek eski %1 seçiniz.").arg(ad), kDegistirmeRutini);
  if (yeni.trimmed().isEmpty()) throw IsHatasi(QStringLiteral("Lütfen yeni %1 yazınız.").arg(ad), kDegistirmeRutini);
  if (eski.trimmed() == yeni.trimmed())
    throw IsHatasi(QStringLiteral("Eski ve yeni bilgi aynı; değişiklik yapılmadı."), kDegistirmeRutini);
  // The self-join finds the groups that hold both titles. If group 1 has A and B and group 2 only
  // A, changing A to B is refused and names group 1; if A is only in group 1 and B only in group
  // 2, it passes.
  if (islem == Islem::Gorev) {
    QStringList gruplar;
    for (mvx::db::Cursor c = sabitDb.query(
             QStringLiteral("SELECT DISTINCT a.GorevGrubu FROM GorevTanimlari a JOIN GorevTanimlari b "
                            "ON a.GorevGrubu = b.GorevGrubu WHERE a.GorevKodu = ? AND b.GorevKodu = ? ORDER BY 1"),
             {eski.trimmed(), yeni.trimmed()});
         c.next();)
      gruplar << MGenel::NullToTrimmedString(c.value(0));
    if (!gruplar.isEmpty())
      throw IsHatasi(QStringLiteral("'%1' görev tanımı şu görev gruplarında zaten var: %2. Aynı grupta iki tanım "
                                    "birleşeceği için değişiklik yapılmadı.")
                         .arg(yeni.trimmed(), gruplar.join(QStringLiteral(", "))),
                     kDegistirmeRutini);
  } else {
    // Unions have no groups, so a single row with the new name is enough to refuse.
    const int var = sabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM Sendika_Bilgileri WHERE Sendika_Adi = ?"),
                                   {yeni.trimmed()})
                        .toInt();
    if (var > 0)
      throw IsHatasi(QStringLiteral("'%1' sendikası sendika tanımlarında zaten var. İki sendika birleşeceği için "
                                    "değişiklik yapılmadı.")
                         .arg(yeni.trimmed()),
                     kDegistirmeRutini);
  }
}

QString Soru(Islem islem, const QString& eski, const QString& yeni, int kurumSayisi) {
  const QString ne = islem == Islem::Sendika ? QStringLiteral("sendika adı") : QStringLiteral("görev tanımı");
  return QStringLiteral("'%1' %2, işaretli %3 kurumun bütün aylarında ve kayıtlarında ve ortak tanımlarda '%4' olarak "
                        "değiştirilecektir.\n\nDevam edilsin mi?")
      .arg(eski.trimmed(), ne)
      .arg(kurumSayisi)
      .arg(yeni.trimmed());
}

// The named object tanim lives until the updates have finished; an unnamed temporary would be
// destroyed before the first one. No unit of work is opened here.
qint64 KurumdaDegistir(const mvx::db::Database& bordroDb, Islem islem, const QString& eski, const QString& yeni) {
  const Numaralama::YazmaTuru tanim(bordroDb, Numaralama::Birim::Tanim);
  return alanlariDegistir(bordroDb, kurumAlanlari(islem), eski.trimmed(), yeni.trimmed());
}

// The code and the description of a title change in one unit of work, committed only after both
// updates have run.
qint64 OrtakTanimlariDegistir(const mvx::db::Database& sabitDb, Islem islem, const QString& eski, const QString& yeni) {
  mvx::db::UnitOfWork is(sabitDb);
  const qint64 n = alanlariDegistir(sabitDb, ortakAlanlar(islem), eski.trimmed(), yeni.trimmed());
  is.commit();
  return n;
}

QString Sonuc::metin() const {
  QString m = rapor.metin(QStringLiteral("kayıt değiştirildi"));
  // The flag decides, not the count: a shared update that ran but matched no row is still reported
  // as done, with 0.
  if (ortakDegisti)
    m += QStringLiteral("\n\nOrtak tanımlar: %1 kayıt değiştirildi.").arg(ortakSayi);
  else
    m += QStringLiteral("\n\nOrtak tanımlar değiştirilmedi: bütün kurumlar değiştirildiğinde, işlem yeniden "
                        "başlatılınca değiştirilecektir.");
  return m;
}

Sonuc Degistir(const Donem& secili, Islem islem, const QString& eski, const QString& yeni,
               const QList<mvx::liste::KurumDongusu::Kurum>& kurumlar, mvx::liste::ListeIlerleme& ilerleme) {
  Denetle(secili.SabitDb, islem, eski, yeni);
  Sonuc s;
  s.rapor = Toplu::KurumlardaCalistir(
      secili, kurumlar, [&](const Donem& d) { return KurumdaDegistir(d.BordroDb, islem, eski, yeni); }, ilerleme);
  // Changing the shared union name after a partial run would make Denetle refuse the next attempt,
  // as the new name would already exist there. On a repeat, institutions already changed no longer
  // hold the old value and add 0.
  if (s.rapor.hepsiTamam()) {
    try {
      s.ortakSayi = OrtakTanimlariDegistir(secili.SabitDb, islem, eski, yeni);
      s.ortakDegisti = true;
    } catch (const std::exception& e) {
      throw IsHatasinaCevir(e, kDegistirmeRutini);
    }
  }
  return s;
}

}  // namespace TopluBilgiDegistirme
