/*
 * Reads, checks and writes a month's extra-lesson kinds in the shared database, and the period row
 * and used kinds in the payroll databases of the institutions. Panel texts pass through
 * TanimDenetle before TanimKaydet stores them, while list saves and cancellations go through
 * kurumlardaYap, which handles each institution apart and returns an outcome for it. Shared and
 * payroll databases are committed separately, so a later failure does not undo what was committed
 * earlier. Hours in the detail or weekly rows block unticking, cancelling and loading the standard
 * kinds.
 */
#include "extralessons/EkDersTanimDeposu.h"

#include "common/CakismaDenetimi.h"
#include "common/Hata.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "engine/AyarOkuyuculari.h"
#include "extralessons/EkDersOrtak.h"
#include "extralessons/KurumVeritabani.h"
#include "platform/db/UnitOfWork.h"
#include "schema/BordroAdimlari.h"

namespace Module_EkDers {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

// The order is a contract: tanimOku reads these columns by position 0 to 12 and tanimYaz binds its
// values in the same order after Yil and Ay. A new column must be added in all three places, with
// one more placeholder in the INSERT.
const QString kTanimSutunlari = QStringLiteral(
    "Kodu, Sira, Aktif, Tanimi, KisaTanimi, Tipi, Degeri, Master_Orani, Doktora_Orani, Kbs_Kodu, DYK, "
    "YuzYuzeEgitim, EgitimeDestekGorevi");

EkDersTanimi tanimOku(const Cursor& c) {
  EkDersTanimi t;
  t.Kodu = TamSayi(c.value(0));
  t.Sira = TamSayi(c.value(1));
  t.Aktif = Bayt(c.value(2));
  t.Tanimi = MGenel::NullToTrimmedString(c.value(3));
  t.KisaTanimi = MGenel::NullToTrimmedString(c.value(4));
  t.Tipi = MGenel::NullToTrimmedString(c.value(5));
  t.Degeri = MGenel::NullToCurrency(c.value(6));
  t.Master_Orani = MGenel::NullToCurrency(c.value(7));
  t.Doktora_Orani = MGenel::NullToCurrency(c.value(8));
  t.Kbs_Kodu = MGenel::NullToTrimmedString(c.value(9));
  t.DYK = Bayt(c.value(10));
  t.YuzYuzeEgitim = Bayt(c.value(11));
  t.EgitimeDestekGorevi = Bayt(c.value(12));
  return t;
}

// Year, month and code together identify a definition, as the shared table holds the kinds of many
// months. TanimKaydet uses this to read the row as it stands at the moment of saving.
std::optional<EkDersTanimi> tanimBul(const Database& sabitDb, int yil, int ay, int kodu) {
  Cursor c = sabitDb.query(
      QStringLiteral("SELECT %1 FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = ? AND Kodu = ?").arg(kTanimSutunlari),
      {yil, ay, kodu});
  if (!c.next()) return std::nullopt;
  return tanimOku(c);
}

// Delete followed by insert serves a new code and an existing one alike. The two statements open
// no unit of work here; without one around them, a failing insert would leave the kind deleted.
void tanimYaz(const Database& sabitDb, int yil, int ay, const EkDersTanimi& t) {
  sabitDb.execute(QStringLiteral("DELETE FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = ? AND Kodu = ?"),
                  {yil, ay, t.Kodu});
  sabitDb.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)")
                      .arg(kTanimSutunlari),
                  {yil, ay, t.Kodu, t.Sira, int(t.Aktif), t.Tanimi, t.KisaTanimi, t.Tipi, QVariant::fromValue(t.Degeri),
                   QVariant::fromValue(t.Master_Orani), QVariant::fromValue(t.Doktora_Orani), t.Kbs_Kodu, int(t.DYK),
                   int(t.YuzYuzeEgitim), int(t.EgitimeDestekGorevi)});
}

// Only rows with hours above 0 are summed, so a negative row cannot cancel a positive one: rows of
// 5 and -5 give 5, which counts as used. A `kodu` of 0 or less drops the code condition and asks
// about any kind of the month. `tablo` goes into the SQL text itself, so it must be a fixed table
// name.
bool kullaniliyor(const Database& db, const char* tablo, int ay, int kodu) {
  QString sql = QStringLiteral("SELECT SUM(SaatToplami) FROM %1 WHERE SaatToplami > 0 AND Per_Ay = ?")
                    .arg(QLatin1String(tablo));
  mvx::db::Params p{ay};
  if (kodu > 0) {
    sql += QStringLiteral(" AND Kodu = ?");
    p.add(kodu);
  }
  // With no matching row the SUM is null, which NullToCurrency turns into an amount that is not
  // above zero, so the kind counts as unused.
  return MGenel::NullToCurrency(db.lookup(sql, p)) > Para();
}

bool kurumdaKullaniliyor(const Database& db, int ay, int kodu) {
  return kullaniliyor(db, "Ekders_Detaylari", ay, kodu) || kullaniliyor(db, "Ekders_Haftalik", ay, kodu);
}

QList<int> okullar(const Database& sabitDb) {
  QList<int> l;
  for (Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo FROM Okullar ORDER BY OkulNo")); c.next();)
    l << TamSayi(c.value(0));
  return l;
}

// Runs `is` in the payroll database of each institution in one unit of work.
std::vector<KurumSonucu> kurumlardaYap(const ::Donem& donem, const QList<int>& kurumlar,
                                       const std::function<void(const Database&, KurumSonucu&)>& is) {
  // The result has one entry per requested institution, in the order asked. An exception is caught
  // inside the loop and becomes that institution's message, so the following ones are still
  // written and the earlier ones stay committed.
  std::vector<KurumSonucu> sonuclar;
  for (int kurumNo : kurumlar) {
    KurumSonucu s;
    s.KurumNo = kurumNo;
    try {
      KurumVeritabani k(donem, kurumNo);
      if (!k.var()) {
        s.durum = KurumSonucu::Durum::VeritabaniYok;
      } else {
        mvx::db::UnitOfWork birim(k.db());
        is(k.db(), s);
        // `is` can refuse without throwing by setting another outcome: the unit is then left
        // uncommitted and whatever it wrote is not kept.
        if (s.durum == KurumSonucu::Durum::Yapildi) birim.commit();
      }
    } catch (const std::exception& e) {
      s.durum = KurumSonucu::Durum::Basarisiz;
      s.Mesaj = HataMetni(e);
    }
    sonuclar.push_back(s);
  }
  return sonuclar;
}

// Empty text is zero, while std::nullopt means the text is no number. "1.234,5" passes the
// grouping test because "234" has three digits; "12.5" is refused because "5" has one, instead of
// being taken for 125.
std::optional<Para> sayi(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty()) return Para();
  // A "." is a thousands mark only between groups of three digits.
  const QString ondaliksiz = t.section(u',', 0, 0);
  if (ondaliksiz.contains(u'.')) {
    const QStringList gruplar = ondaliksiz.split(u'.');
    for (int i = 1; i < gruplar.size(); ++i)
      if (gruplar[i].size() != 3) return std::nullopt;
  }
  return Para::fromRegionalText(t);
}

}  // namespace

DonemSatiri YeniDonemSatiri(int yil, int ay, bool donem15_14) {
  DonemSatiri d = VarsayilanDonem(yil, ay, donem15_14);
  // The split option is ticked only here, on top of the default row, so VarsayilanDonem alone
  // yields a row without this addition.
  if (donem15_14 && (ay == 1 || ay == 7)) d.HesaplamaAyriAyri = 1;
  return d;
}

TanimAyi TanimAyiniOku(const ::Donem& donem, bool yazmaHakki) {
  TanimAyi a;
  const int ay = donem.Ay;
  // A month outside 1..12 returns before any database is touched, so nothing is read or written
  // for it.
  if (ay < 1 || ay > 12) {
    a.FarkDonemi = true;
    return a;
  }
  a.Donem15_14 = genelmodule::SSK15_14Donemi(donem);
  a.AyriSecenegi = a.Donem15_14 && (ay == 1 || ay == 7);
  const DonemSatiri yeni = YeniDonemSatiri(donem.yil(), ay, a.Donem15_14);
  // The new-month values in `yeni`, with their split tick, are used only when no stored row comes
  // back; a stored row is not overwritten on reading.
  if (const auto d = DonemSatiriOku(donem.BordroDb, ay, VarsayilanDonem(donem.yil(), ay, a.Donem15_14))) {
    a.Donem = *d;
  } else {
    a.Donem = yeni;
    if (yazmaHakki) DonemSatiriYaz(donem.BordroDb, ay, yeni, a.Donem15_14);
  }
  // Kinds sharing the same Sira are ordered by code, which keeps the list stable between readings.
  for (Cursor c = donem.SabitDb.query(
           QStringLiteral("SELECT %1 FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ? ORDER BY Sira, Kodu")
               .arg(kTanimSutunlari),
           {ay, donem.yil()});
       c.next();)
    a.Tanimlar.push_back(tanimOku(c));
  // Filled in the order of Tanimlar, so the same index in both lists means the same kind. This is
  // the institution's tick in Ekders_Kodlari; whether hours exist is a separate question, answered
  // by the function of the same name. The lookup gives a valid value only when a row exists.
  for (const EkDersTanimi& t : a.Tanimlar)
    a.Kullaniliyor.push_back(
        donem.BordroDb.lookup(QStringLiteral("SELECT 1 FROM Ekders_Kodlari WHERE Ay = ? AND Kodu = ?"), {ay, t.Kodu})
            .isValid());
  return a;
}

// Everything is gathered in `y` and copied to `t` at the very end, so a refused input leaves the
// caller's definition unchanged. The checks run in panel order and the first fault ends them.
QString TanimDenetle(const TanimGirdisi& g, EkDersTanimi& t) {
  EkDersTanimi y;
  // An empty code stays 0, which suits a new kind: TanimKaydet assigns its code.
  if (!g.Kodu.trimmed().isEmpty()) {
    bool ok = false;
    y.Kodu = g.Kodu.trimmed().toInt(&ok);
    if (!ok || y.Kodu < 1 || y.Kodu > 255) return QStringLiteral("Ek ders kodu 1 ile 255 arasında bir sayı olmalıdır.");
  }
  // Text that is no number gives 0 here without a message, unlike the code and the amounts.
  y.Sira = g.Sira.trimmed().toInt();
  y.Tanimi = g.Tanimi.trimmed();
  if (y.Tanimi.isEmpty()) return QStringLiteral("Ek dersin tanımını yazınız.");
  if (y.Tanimi.size() > 100) return QStringLiteral("Ek ders tanımı en fazla 100 karakter olabilir.");
  y.KisaTanimi = g.KisaTanimi.trimmed();
  if (y.KisaTanimi.size() > 20) return QStringLiteral("Kısa tanım en fazla 20 karakter olabilir.");
  // Only the first letter counts, in either case: "tutar" becomes "T", while "P", an empty text or
  // anything else becomes "P".
  y.Tipi = g.Tipi.trimmed().left(1).toUpper() == QLatin1String("T") ? QStringLiteral("T") : QStringLiteral("P");
  const std::pair<const QString*, Para*> sayilar[] = {
      {&g.Degeri, &y.Degeri}, {&g.Master_Orani, &y.Master_Orani}, {&g.Doktora_Orani, &y.Doktora_Orani}};
  // The labels follow the order of `sayilar`, as the loop pairs them by index. The first depends
  // on the type just settled, so Tipi must be decided before this point.
  const QString adlar[] = {y.Tipi == QLatin1String("T") ? QStringLiteral("Tutarı") : QStringLiteral("Puanı"),
                           QStringLiteral("Master Oranı"), QStringLiteral("Doktora Oranı")};
  for (int i = 0; i < 3; ++i) {
    const auto v = sayi(*sayilar[i].first);
    if (!v || v->isNegative())
      return QStringLiteral("%1 için \"%2\" geçerli bir sayı değil.").arg(adlar[i], sayilar[i].first->trimmed());
    *sayilar[i].second = *v;
  }
  y.Kbs_Kodu = g.Kbs_Kodu.trimmed();
  if (y.Kbs_Kodu.size() > 3) return QStringLiteral("KBS kodu en fazla 3 karakter olabilir.");
  y.DYK = g.DYK;
  y.Aktif = g.Aktif;
  y.YuzYuzeEgitim = g.YuzYuzeEgitim;
  y.EgitimeDestekGorevi = g.EgitimeDestekGorevi;
  t = y;
  return {};
}

std::optional<EkDersTanimi> TanimKaydet(const ::Donem& donem, const EkDersTanimi& tanim,
                                        const std::optional<EkDersTanimi>& gosterilen,
                                        const std::function<bool()>& soru) {
  const Database& db = donem.SabitDb;
  const int yil = donem.yil(), ay = donem.Ay;
  EkDersTanimi t = tanim;
  if (!gosterilen) {
    // Finding the free code and the next order and inserting the row share one unit of work; when
    // no code is left, the exception leaves it uncommitted.
    mvx::db::UnitOfWork is(db);
    const std::optional<int> kod = Module_Ortak::EkdersBosKodBul(db, yil, ay, false);
    if (!kod) throw IsHatasi(QStringLiteral("Bu ay için boş ek ders kodu kalmadı."), QStringLiteral("Frm_Ekders_Tanimlari"));
    t.Kodu = *kod;
    t.Sira = Module_Ortak::EkdersTanimSonSiraBul(db, yil, ay);
    tanimYaz(db, yil, ay, t);
    is.commit();
    return t;
  }
  // The key comes from the row that was shown, not from the edited definition, so editing cannot
  // move a kind to another code.
  t.Kodu = gosterilen->Kodu;
  // The conflict test compares whole rows. A row deleted meanwhile reads as std::nullopt and
  // differs too, and so does one whose Sira alone was changed by a list save.
  const Cakisma::Sonuc s = Cakisma::Kaydet(
      {&db}, std::optional<EkDersTanimi>(gosterilen), [&] { return tanimBul(db, yil, ay, t.Kodu); },
      [](const std::optional<EkDersTanimi>& a, const std::optional<EkDersTanimi>& b) { return a != b; }, soru,
      [&](const std::optional<EkDersTanimi>&) {
        tanimYaz(db, yil, ay, t);
        return true;
      },
      QStringLiteral("Frm_Ekders_Tanimlari"));
  if (s != Cakisma::Sonuc::Kaydedildi) return std::nullopt;
  return t;
}

// Errors are not caught per institution as in kurumlardaYap: a database that cannot be read ends
// the search with an exception, rather than passing for one where the kind is unused. An
// institution may appear in both lists.
Kullanim KullanimBul(const ::Donem& donem, int kodu) {
  Kullanim k;
  for (int kurumNo : okullar(donem.SabitDb)) {
    KurumVeritabani v(donem, kurumNo, true);
    if (!v.var()) continue;
    if (kullaniliyor(v.db(), "Ekders_Detaylari", donem.Ay, kodu)) k.SaatKurumlari << kurumNo;
    if (kullaniliyor(v.db(), "Ekders_Haftalik", donem.Ay, kodu)) k.HaftalikKurumlari << kurumNo;
  }
  return k;
}

QString KullanimMesaji(const QString& tanimi, const Kullanim& k, bool iptal) {
  const QString crlf = QStringLiteral("\r\n");
  const auto liste = [](const QList<int>& l) {
    QStringList s;
    for (int n : l) s << QString::number(n);
    return s.join(QStringLiteral(", "));
  };
  QString m = tanimi.trimmed() + QStringLiteral(" TANIMLI EK DERS") + crlf + crlf;
  // Each non-empty list gives one line, hours first: institutions 1 and 4 with hours print as "1,
  // 4 NO'LU KURUMLARDA KULLANILMIŞ."
  for (const QList<int>* l : {&k.SaatKurumlari, &k.HaftalikKurumlari})
    if (!l->isEmpty()) m += liste(*l) + QStringLiteral(" NO'LU KURUMLARDA KULLANILMIŞ.") + crlf + crlf;
  const QStringList kapanis =
      iptal ? QStringList{QStringLiteral("BU YÜZDEN İPTAL İŞLEMİNİ YAPAMAZSINIZ."),
                          QStringLiteral("EĞER İPTAL ETMEK İSTİYORSANIZ, İLGİLİ KURUMLARDAN,"),
                          QStringLiteral("GİRİLMİŞ OLAN EK DERS SAATLERİNİ VE HESAPLARINI"),
                          QStringLiteral("İPTAL ETMELİSİNİZ...")}
            : QStringList{QStringLiteral("BU YÜZDEN EK DERS SEÇİMİNİ KALDIRAMAZSINIZ."),
                          QStringLiteral("EĞER EK DERS SEÇİMİNİ KALDIRMAK İSTİYORSANIZ,"),
                          QStringLiteral("İLGİLİ KURUMLARDAN,"),
                          QStringLiteral("GİRİLMİŞ OLAN EK DERS SAATLERİNİ VE HESAPLARINI"),
                          QStringLiteral("İPTAL ETMELİSİNİZ...")};
  m += crlf + crlf;
  for (const QString& s : kapanis) m += s + crlf + crlf;
  return m;
}

QStringList KurumRaporu(const std::vector<KurumSonucu>& sonuclar) {
  QStringList r;
  for (const KurumSonucu& s : sonuclar) {
    const QString basi = QStringLiteral("%1 nolu kurum: ").arg(s.KurumNo);
    switch (s.durum) {
      case KurumSonucu::Durum::Yapildi: r << basi + QStringLiteral("kaydedildi."); break;
      case KurumSonucu::Durum::VeritabaniYok: r << basi + QStringLiteral("bu yılın bordro veritabanı yok."); break;
      case KurumSonucu::Durum::Basarisiz: r << basi + QStringLiteral("kaydedilemedi: ") + s.Mesaj; break;
    }
  }
  return r;
}

QList<int> Kurumlar(const ::Donem& donem, bool tumu) { return tumu ? okullar(donem.SabitDb) : QList<int>{donem.KurumNo}; }

std::vector<std::pair<int, QString>> KurumAdlari(const Database& sabitDb) {
  std::vector<std::pair<int, QString>> l;
  for (Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo")); c.next();)
    l.emplace_back(TamSayi(c.value(0)), MGenel::NullToTrimmedString(c.value(1)));
  return l;
}

std::vector<KurumSonucu> ListeyiKaydet(const ::Donem& donem, const ListeKaydi& k) {
  const int ay = donem.Ay, yil = donem.yil();
  if (ay < 1 || ay > 12) return {};
  {
    // The order belongs to the shared definitions and is committed before any institution is
    // opened, so it stays even if every institution fails afterwards. Sira counts from 1: codes 7,
    // 3 in the grid store 1 for 7 and 2 for 3.
    mvx::db::UnitOfWork is(donem.SabitDb);
    for (std::size_t i = 0; i < k.Kodlar.size(); ++i)
      donem.SabitDb.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Sira = ? WHERE Ay = ? AND Yil = ? AND Kodu = ?"),
                            {int(i) + 1, ay, yil, k.Kodlar[i]});
    is.commit();
  }
  const bool donem15_14 = genelmodule::SSK15_14Donemi(donem);
  std::vector<KurumSonucu> sonuclar =
      kurumlardaYap(donem, Kurumlar(donem, k.TumKurumlarDonem),
                    [&](const Database& db, KurumSonucu&) { DonemSatiriYaz(db, ay, k.Donem, donem15_14); });
  // The ticks are written in a second pass with units of their own, since the two "all
  // institutions" choices are independent. An institution can therefore keep its new period row
  // while its ticks are refused.
  const std::vector<KurumSonucu> kodlar =
      kurumlardaYap(donem, Kurumlar(donem, k.TumKurumlarAktif), [&](const Database& db, KurumSonucu& s) {
        QList<int> eski;
        for (Cursor c = db.query(QStringLiteral("SELECT Kodu FROM Ekders_Kodlari WHERE Ay = ?"), {ay}); c.next();)
          eski << TamSayi(c.value(0));
        // Only kinds losing their tick are tested, and before anything is deleted: with 1, 2, 5
        // stored and 1, 5, 8 ticked, only 2 is looked up. One such kind in use refuses the
        // institution's whole tick list.
        for (int kod : eski) {
          if (std::find(k.AktifKodlar.begin(), k.AktifKodlar.end(), kod) != k.AktifKodlar.end()) continue;
          if (kurumdaKullaniliyor(db, ay, kod)) {
            s.durum = KurumSonucu::Durum::Basarisiz;
            s.Mesaj = QStringLiteral("%1 kodlu ek ders bu kurumda kullanılıyor, seçimi kaldırılamaz.").arg(kod);
            return;
          }
        }
        db.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = ?"), {ay});
        for (int kod : k.AktifKodlar)
          db.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {ay, kod});
      });
  // One line per institution: a failure of either part is the institution's.
  for (const KurumSonucu& s : kodlar) {
    // The two passes may cover different institutions: with the period for 1 only and ticks for 1
    // to 3, the entries of 2 and 3 are appended. For a shared institution a tick failure replaces
    // the earlier entry, while a tick success leaves an earlier period failure standing.
    auto it = std::find_if(sonuclar.begin(), sonuclar.end(), [&](const KurumSonucu& x) { return x.KurumNo == s.KurumNo; });
    if (it == sonuclar.end()) sonuclar.push_back(s);
    else if (s.durum == KurumSonucu::Durum::Basarisiz) *it = s;
  }
  return sonuclar;
}

std::vector<KurumSonucu> TanimIptalEt(const ::Donem& donem, int kodu) {
  const int ay = donem.Ay, yil = donem.yil();
  std::vector<KurumSonucu> sonuclar =
      kurumlardaYap(donem, okullar(donem.SabitDb), [&](const Database& db, KurumSonucu& s) {
        // Tested inside the institution's own unit, just before the deletes, so the decision does
        // not rest on an earlier KullanimBul.
        if (kurumdaKullaniliyor(db, ay, kodu)) {
          s.durum = KurumSonucu::Durum::Basarisiz;
          s.Mesaj = QStringLiteral("ek ders bu kurumda kullanılıyor.");
          return;
        }
        // The kind's rows without hours go in every person's rows at once, chosen by the kind's code,
        // never by a person's number.
        const Numaralama::YazmaTuru tanim(db, Numaralama::Birim::Tanim);
        for (const char* t : {"Ekders_Saatleri", "Ekders_Detaylari", "Ekders_Haftalik"})
          db.execute(QStringLiteral("DELETE FROM %1 WHERE Per_Ay = ? AND Kodu = ?").arg(QLatin1String(t)), {ay, kodu});
        db.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = ? AND Kodu = ?"), {ay, kodu});
      });
  // One failed institution keeps the shared definition, though others may already have dropped the
  // kind. A missing payroll database does not count as failure and does not hold the cancel back.
  for (const KurumSonucu& s : sonuclar)
    if (s.durum == KurumSonucu::Durum::Basarisiz) return sonuclar;
  mvx::db::UnitOfWork is(donem.SabitDb);
  donem.SabitDb.execute(QStringLiteral("DELETE FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ? AND Kodu = ?"),
                        {ay, yil, kodu});
  // The codes are collected in full before the updates, because the query is sorted by the very
  // column they change. Orders 1, 2, 4 left after a deletion become 1, 2, 3.
  QList<int> kodlar;
  for (Cursor c = donem.SabitDb.query(
           QStringLiteral("SELECT Kodu FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ? ORDER BY Sira, Kodu"), {ay, yil});
       c.next();)
    kodlar << TamSayi(c.value(0));
  for (int i = 0; i < kodlar.size(); ++i)
    donem.SabitDb.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Sira = ? WHERE Ay = ? AND Yil = ? AND Kodu = ?"),
                          {i + 1, ay, yil, kodlar[i]});
  is.commit();
  return sonuclar;
}

int StandartTanimlariYukle(const ::Donem& donem, bool detayli) {
  const int ay = donem.Ay;
  if (ay < 1 || ay > 12) return 0;
  // Code 0 asks about any kind, so hours for a single kind in one institution are enough to refuse
  // the load. The test comes before the definitions are touched.
  if (KullanimBul(donem, 0).var())
    throw IsHatasi(QStringLiteral("STANDARTLARI YÜKLEYEMEZSİNİZ"), QStringLiteral("STANDART EK DERS YÜKLE"));
  try {
    Sema::StandartEkDersYukle(donem.ProgramYolu, donem.SabitDb, donem.yil(), ay, detayli);
    const bool donem15_14 = genelmodule::SSK15_14Donemi(donem);
    const DonemSatiri yeni = YeniDonemSatiri(donem.yil(), ay, donem15_14);
    // There are three cases: no period row gets the new-month row, a row without a valid start
    // date gets only its two dates replaced, and a row with a valid start is left alone.
    Cursor c = donem.BordroDb.query(QStringLiteral("SELECT DonemBaslangicTarihi FROM Ekders_Donemleri WHERE Ay = ?"), {ay});
    if (!c.next()) {
      DonemSatiriYaz(donem.BordroDb, ay, yeni, donem15_14);
    } else if (!mvx::common::degerTarih(c.value(0))) {
      DonemSatiri d = *DonemSatiriOku(donem.BordroDb, ay, yeni);
      d.DonemBaslangicTarihi = yeni.DonemBaslangicTarihi;
      d.DonemBitisTarihi = yeni.DonemBitisTarihi;
      DonemSatiriYaz(donem.BordroDb, ay, d, donem15_14);
    }
    return donem.SabitDb
        .lookup(QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = ?"), {donem.yil(), ay})
        .toInt();
  } catch (const IsHatasi&) {
    // Business errors pass through with their own text and title; only the other exceptions are
    // converted below, so this clause must stay first.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("STANDART EK DERS YÜKLE"));
  }
}

}  // namespace Module_EkDers
