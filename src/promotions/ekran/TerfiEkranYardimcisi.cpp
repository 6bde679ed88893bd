/*
 * Builds the small input and display boxes of the promotion panels and attaches work to their loss
 * of focus. The box makers give each new box the passed widget as its parent, so Qt's object tree
 * frees it. The focus work goes through an event filter that only watches: it hands each event on
 * and leaves its callback to the event loop.
 */
#include "promotions/ekran/TerfiEkranYardimcisi.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/ui/FieldWidth.h"

namespace TerfiEkrani {

namespace {

class BirakmaSuzgeci : public QObject {
 public:
  BirakmaSuzgeci(QWidget* kutu, std::function<void()> is) : QObject(kutu), is_(std::move(is)) {
    kutu->installEventFilter(this);
  }
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::FocusOut) {
      const Qt::FocusReason neden = static_cast<QFocusEvent*>(olay)->reason();
      // The zero timer lets the focus change finish first, so is_ may move the focus or open a
      // message box itself. With the filter as the timer's context, a box destroyed in between
      // cancels the call.
      if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason) QTimer::singleShot(0, this, is_);
    }
    return QObject::eventFilter(nesne, olay);
  }

 private:
  std::function<void()> is_;
};

}  // namespace

QStringList TurListesi() {
  return {QString(), QStringLiteral("T (Derece ve Kademe Terfisi)"), QStringLiteral("H (Derece/Kademe, Kıdem Terfisi)"),
          QStringLiteral("K (Kıdem Terfisi)"), QStringLiteral("E (Müktesep Terfisi)")};
}

QLineEdit* RakamKutusu(QWidget* sahip, const QString& ad, int rakam) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(ad);
  e->setAlignment(Qt::AlignRight);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
  e->setMaxLength(rakam);
  // Room for at least three characters: a 1-digit box gets 3, a 5-digit box gets 5.
  mvx::ui::fitWidthToCharacters(e, std::max(rakam, 3));
  return e;
}

QLineEdit* GosterimKutusu(QWidget* sahip, const QString& ad, int genislik) {
  auto* e = new QLineEdit(sahip);
  e->setObjectName(ad);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  mvx::ui::fitWidthToCharacters(e, genislik);
  return e;
}

void TamGenislik(QWidget* kutu) {
  if (auto* e = qobject_cast<QLineEdit*>(kutu)) {
    // A date box: a whole date, the frame and the cursor.
    QStyleOptionFrame o;
    o.initFrom(e);
    const int metin = e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 8;
    e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(metin, 0), e).width());
    return;
  }
  kutu->setMinimumWidth(kutu->sizeHint().width());
}

// Rounds to no decimals, so 12.6 gives "13", while 0.4 is not 0 and gives "0" instead of an empty
// text.
QString SayiMetni(double d) { return d == 0 ? QString() : QString::number(d, 'f', 0); }

void Birakildiginda(QWidget* kutu, std::function<void()> is) { new BirakmaSuzgeci(kutu, std::move(is)); }

}  // namespace TerfiEkrani
