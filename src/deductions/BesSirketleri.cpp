/*
 * Reads, checks and stores the pension companies of BES_Sirketleri, and loads the standard set of
 * them. Reading goes through one column list and satirdan, so each Sirket is filled the same way.
 * Kaydet first runs Denetle, which returns the first objection together with the box it concerns,
 * and writes only the cleaned values that Denetle hands back. Most database work runs inside
 * veritabani, which gives failures one type and the name of the step. Before the standard set is
 * loaded, the caller can count the persons it would leave without a company and put that number
 * into the question.
 */
#include "deductions/BesSirketleri.h"

#include <QSet>

#include "common/Iban.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/SabitDb.h"

namespace BesSirketleri {

namespace {

// satirdan reads these columns by position, so their order is part of the contract; each query
// adds its own ORDER BY or WHERE behind it.
const QString kSecim = QStringLiteral(
    "SELECT Kodu, Adi, VergiKimlikNo, BankaIbanNo, HesapKodu, EkonomikKodu1, EkonomikKodu2, EkonomikKodu3, "
    "EkonomikKodu4 FROM BES_Sirketleri");

Sirket satirdan(const mvx::db::Cursor& c) {
  Sirket s;
  s.kodu = int(MGenel::NullToCurrency(c.value(0)).wholePart());
  s.adi = MGenel::NullToTrimmedString(c.value(1));
  s.vergiKimlikNo = MGenel::NullToTrimmedString(c.value(2));
  s.bankaIbanNo = MGenel::NullToTrimmedString(c.value(3));
  s.hesapKodu = MGenel::NullToTrimmedString(c.value(4));
  // The four levels follow at positions 5 to 8, right after HesapKodu at 4.
  for (int i = 0; i < 4; ++i) s.ekonomikKodu[size_t(i)] = int(MGenel::NullToCurrency(c.value(5 + i)).wholePart());
  return s;
}

// Runs f and returns its result, which may also be void. An IsHatasi passes unchanged, as its text
// is already meant for the user; the first catch has to stay in front, or the general one could
// wrap it again. Other exceptions are turned into an IsHatasi that names the step.
template <class F>
auto veritabani(const QString& adim, F f) -> decltype(f()) {
  try {
    return f();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Frm_BES_Sirketleri:") + adim);
  }
}

// A box of digits only: its number, or nullopt when it holds something else. Empty is `bos`.
std::optional<qint64> rakamlar(const QString& metin, qint64 bos) {
  const QString t = metin.trimmed();
  if (t.isEmpty()) return bos;
  for (QChar c : t)
    if (!c.isDigit()) return std::nullopt;
  // Nine digits at most, so the largest number, 999999999, also fits an int and the callers can
  // cast after their own range check. Length counts, not value: "007" gives 7, but ten characters
  // are refused even when most are zeros.
  if (t.size() > 9) return std::nullopt;
  return t.toLongLong();
}

}  // namespace

QList<Sirket> Listele(const mvx::db::Database& sabitDb) {
  return veritabani(QStringLiteral("SirketleriYukle"), [&] {
    QList<Sirket> l;
    for (mvx::db::Cursor c = sabitDb.query(kSecim + QStringLiteral(" ORDER BY Kodu")); c.next();) l << satirdan(c);
    return l;
  });
}

QList<Sirket> AdSirasiyla(const mvx::db::Database& sabitDb) {
  return veritabani(QStringLiteral("BesSirketleriniDoldur"), [&] {
    QList<Sirket> l;
    for (mvx::db::Cursor c = sabitDb.query(kSecim + QStringLiteral(" ORDER BY Adi, Kodu")); c.next();) l << satirdan(c);
    return l;
  });
}

// An unknown code is not an error here but gives nullopt.
std::optional<Sirket> Oku(const mvx::db::Database& sabitDb, int kodu) {
  return veritabani(QStringLiteral("SirketGoster"), [&]() -> std::optional<Sirket> {
    mvx::db::Cursor c = sabitDb.query(kSecim + QStringLiteral(" WHERE Kodu = ?"), {kodu});
    if (!c.next()) return std::nullopt;
    return satirdan(c);
  });
}

// Codes of 0 and below stand for no company and give an empty text without a query.
QString Adi(const mvx::db::Database& sabitDb, int kodu) {
  if (kodu <= 0) return {};
  return MGenel::NullToTrimmedString(sabitDb.lookup(QStringLiteral("SELECT Adi FROM BES_Sirketleri WHERE Kodu = ?"), {kodu}));
}

// Stops at the first objection, in the order of the checks below. nullopt means accepted, and only
// then is `sirket` written; it may be null when the caller wants the check alone. eskiKodu is
// empty for a new company.
std::optional<Red> Denetle(const mvx::db::Database& sabitDb, const Girdi& g, std::optional<int> eskiKodu,
                           Sirket* sirket) {
  Sirket s;
  const QString kod = g.kodu.trimmed();
  const std::optional<qint64> kodu = rakamlar(kod, 0);
  // An empty box and a typed "0" or "000" both count as no code. Letters or a minus sign do not
  // end here but get the range message below, as does 40000.
  if (kod.isEmpty() || (kodu && *kodu == 0)) return Red{kKodBos, Alan::Kodu};
  if (!kodu || *kodu > 32767)
    return Red{QStringLiteral("Şirket kodu 1 ile 32767 arasında bir sayı olmalıdır."), Alan::Kodu};
  s.kodu = int(*kodu);
  s.adi = g.adi.trimmed();
  if (s.adi.isEmpty()) return Red{kAdBos, Alan::Adi};
  s.vergiKimlikNo = g.vergiKimlikNo.trimmed();
  // The company's IBAN: a valid one, kept in its one form ("tr05 0001 ..." as "TR050001..."); an
  // older stored text stays until it is changed.
  {
    // The stored text is looked up only for an existing company; for a new one there is no older
    // text that could be let through.
    const QString eski = eskiKodu ? MGenel::NullToTrimmedString(veritabani(QStringLiteral("SirketKaydet"), [&] {
      return sabitDb.lookup(QStringLiteral("SELECT BankaIbanNo FROM BES_Sirketleri WHERE Kodu = ?"), {*eskiKodu});
    }))
                                  : QString();
    if (const QString hata = Iban::GirisHatasi(QStringLiteral("Banka Iban No"), g.bankaIbanNo, eski); !hata.isEmpty())
      return Red{hata, Alan::Iban};
  }
  s.bankaIbanNo = Iban::SaklananBicim(g.bankaIbanNo);
  s.hesapKodu = g.hesapKodu.trimmed();
  for (int i = 0; i < 4; ++i) {
    const std::optional<qint64> e = rakamlar(g.ekonomikKodu[size_t(i)], 0);
    // An empty level is accepted and becomes 0, so only other characters or a number above 255 are
    // refused. The level is reported counting from 1.
    if (!e || *e > 255)
      return Red{QStringLiteral("Ekonomik kodun %1. düzeyi 0 ile 255 arasında bir sayı olmalıdır.").arg(i + 1),
                 Alan::EkonomikKodu, i + 1};
    s.ekonomikKodu[size_t(i)] = int(*e);
  }
  // With a changed code Kaydet would find no row and insert a second company, while the old one
  // stayed and persons kept pointing to it.
  if (eskiKodu && *eskiKodu != s.kodu)
    return Red{QStringLiteral("Kayıtlı bir şirketin kodu değiştirilemez. Yeni kod için yeni şirket girişi yapınız."),
               Alan::Kodu};
  // For a new company a code in use must be refused here, since Kaydet would otherwise find the
  // row and overwrite the other company.
  if (!eskiKodu) {
    const QVariant varOlan = veritabani(QStringLiteral("SirketKaydet"), [&] {
      return sabitDb.lookup(QStringLiteral("SELECT Adi FROM BES_Sirketleri WHERE Kodu = ?"), {s.kodu});
    });
    if (varOlan.isValid())
      return Red{QStringLiteral("%1 kodu \"%2\" şirketine verilmiştir. Başka bir kod giriniz.")
                     .arg(s.kodu)
                     .arg(MGenel::NullToTrimmedString(varOlan)),
                 Alan::Kodu};
  }
  if (sirket) *sirket = s;
  return std::nullopt;
}

Sirket Kaydet(const mvx::db::Database& sabitDb, const Girdi& g, std::optional<int> eskiKodu) {
  Sirket s;
  // Checked before the unit of work begins, so a refused entry touches nothing. Only the message
  // goes on in the exception; a caller that needs the box calls Denetle itself.
  if (const std::optional<Red> red = Denetle(sabitDb, g, eskiKodu, &s)) throw IsHatasi(red->mesaj);
  veritabani(QStringLiteral("SirketKaydet"), [&] {
    mvx::db::UnitOfWork is(sabitDb);
    // The code stands last because both statements below share these values: it fills the WHERE of
    // the UPDATE and the ninth column of the INSERT.
    const mvx::db::Params degerler{s.adi,
                                   s.vergiKimlikNo,
                                   s.bankaIbanNo,
                                   s.hesapKodu,
                                   s.ekonomikKodu[0],
                                   s.ekonomikKodu[1],
                                   s.ekonomikKodu[2],
                                   s.ekonomikKodu[3],
                                   s.kodu};
    // Decided by the table and not by eskiKodu, so a company that was deleted while it was being
    // edited is inserted again.
    const bool var = sabitDb.lookup(QStringLiteral("SELECT 1 FROM BES_Sirketleri WHERE Kodu = ?"), {s.kodu}).isValid();
    if (var)
      sabitDb.execute(QStringLiteral("UPDATE BES_Sirketleri SET Adi = ?, VergiKimlikNo = ?, BankaIbanNo = ?, "
                                     "HesapKodu = ?, EkonomikKodu1 = ?, EkonomikKodu2 = ?, EkonomikKodu3 = ?, "
                                     "EkonomikKodu4 = ? WHERE Kodu = ?"),
                      degerler);
    else
      sabitDb.execute(QStringLiteral("INSERT INTO BES_Sirketleri (Adi, VergiKimlikNo, BankaIbanNo, HesapKodu, "
                                     "EkonomikKodu1, EkonomikKodu2, EkonomikKodu3, EkonomikKodu4, Kodu) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      degerler);
    // An exception above leaves the block before this line, so nothing is committed.
    is.commit();
  });
  return s;
}

// Looks at all months of the payroll database. Persons are collected in a set, so someone with two
// different codes outside the standard set in two months counts once.
int StandartDisiKodluKisiSayisi(const mvx::db::Database& bordroDb) {
  return veritabani(QStringLiteral("cmd_Standart_Click"), [&] {
    QSet<int> standart;
    for (const Sema::BesSirketi& s : Sema::StandartBesSirketleri()) standart.insert(s.kodu);
    QSet<qint64> kisiler;
    for (mvx::db::Cursor c = bordroDb.query(QStringLiteral(
             "SELECT DISTINCT Per_Sira_No, Per_BES_Sirketi FROM Personel_Genel WHERE Per_BES_Sirketi > 0"));
         c.next();)
      if (!standart.contains(int(MGenel::NullToCurrency(c.value(1)).wholePart())))
        kisiler.insert(MGenel::NullToCurrency(c.value(0)).wholePart());
    return int(kisiler.size());
  });
}

// The warning about persons is added only when there are any; with 0 the question consists of the
// general text alone.
QString VarsayilanSorusu(int standartDisiKisi) {
  QString s = QStringLiteral("VARSAYILANLAR YÜKLENECEKTİR.\n\nGİRDİĞİNİZ FARKLI BİLGİLER VARSA KAYBOLACAKTIR.\n\n");
  if (standartDisiKisi > 0)
    s += QStringLiteral("BU KURUMDA %1 PERSONELİN ŞİRKET KODU VARSAYILAN LİSTEDE YOKTUR; "
                        "BU PERSONELLERİN ŞİRKETİ BULUNAMAYACAKTIR.\n\n")
             .arg(standartDisiKisi);
  return s + QStringLiteral("DEVAM EDİLSİN Mİ?\n\n");
}

void VarsayilanlariYukle(const mvx::db::Database& sabitDb) {
  veritabani(QStringLiteral("cmd_Standart_Click"), [&] { Sema::BesSirketleriVarsayilan(sabitDb); });
}

}  // namespace BesSirketleri
