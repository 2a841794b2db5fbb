#include "classification/hachpattern.h"

void THachPattern::AddCommand(const THachCommand &command)
{
    commands.push_back(command);
}

const THachCommand &THachPattern::GetCommand(qint32 index) const
{
    Q_ASSERT(index >= 0 && size_t(index) < commands.size());
    return commands[size_t(index)];
}

qint32 THachPattern::CommandCount() const
{
    return qint32(commands.size());
}
