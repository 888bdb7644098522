/*
 * Helpers that dialog views call while they build their layout: one makes the Accept and Cancel
 * buttons with their row, the other gives form captions object names.
 */
#include "qt/DialogButtons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QHBoxLayout* AcceptCancelRow(QWidget* view, std::function<void()> accept, std::function<void()> cancel)
{
    auto* acceptButton = new QPushButton(QStringLiteral("Accept"), view);
    acceptButton->setObjectName(QStringLiteral("Accept"));
    acceptButton->setDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), view);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    cancelButton->setAutoDefault(false);
    // The view is the context object, so the connections end with it and the callbacks may capture
    // it.
    QObject::connect(acceptButton, &QPushButton::clicked, view, std::move(accept));
    QObject::connect(cancelButton, &QPushButton::clicked, view, std::move(cancel));
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(acceptButton);
    row->addWidget(cancelButton);
    return row;
}

void NameFormLabels(QFormLayout* form)
{
    // Numbers follow the form's rows: a row without a caption widget is passed over, so captions
    // in rows 0 and 2 become Label0 and Label2.
    for (int i = 0; i < form->rowCount(); ++i)
        if (QLayoutItem* label = form->itemAt(i, QFormLayout::LabelRole))
            if (QWidget* w = label->widget())
                w->setObjectName(QStringLiteral("Label") + QString::number(i));
}
